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

}  // namespace qorm::ui::qt
