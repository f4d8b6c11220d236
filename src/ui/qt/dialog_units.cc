// Dialog units from the average character width and the height of a widget's font.
#include "ui/qt/dialog_units.h"

#include <QFontMetrics>

namespace qorm::ui::qt {

QSize dialog_units(const QWidget& widget, int width, int height) {
  const QFontMetrics metrics(widget.font());
  const int average =
      (metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) /
      2;
  return {width * average / 4, height * metrics.height() / 8};
}

QRect dialog_rect(const QWidget& widget, int x, int y, int width, int height) {
  const QSize origin = dialog_units(widget, x, y);
  return QRect(QPoint(origin.width(), origin.height()), dialog_units(widget, width, height));
}

}  // namespace qorm::ui::qt
