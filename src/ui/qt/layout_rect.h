// A rectangle of a computed layout as Qt's rectangle.
#pragma once

#include <QRect>

#include "ui/rect.h"

namespace qorm::ui::qt {

// The layout's right and bottom edges lie just outside the control, Qt's inside it.
QRect qrect(const Rect& r);

}  // namespace qorm::ui::qt
