// Dialog units, the coordinates of the dialog resources, in pixels of a widget's font.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

namespace qorm::ui::qt {

// A horizontal dialog unit is a quarter of the font's average character width, a vertical one
// an eighth of its height, so that a dialog keeps its proportions with any font.
QSize dialog_units(const QWidget& widget, int width, int height);

// A control's rectangle of a dialog resource (x, y, width, height in dialog units) in pixels.
QRect dialog_rect(const QWidget& widget, int x, int y, int width, int height);

}  // namespace qorm::ui::qt
