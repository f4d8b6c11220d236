// Layout rectangles in Qt's form.
#include "ui/qt/layout_rect.h"

namespace qorm::ui::qt {

QRect qrect(const Rect& r) {
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

}  // namespace qorm::ui::qt
