// Room for a title, from the application's font in bold and the title bar's buttons.
#include "ui/qt/title_fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <algorithm>

namespace qorm::ui::qt {
namespace {

// Window managers draw the title in a bold font about the size of ours, beside the window's
// icon and up to three buttons, each about two lines of text wide.
constexpr int kTitleBarItems = 4;
constexpr int kItemLines = 2;

}  // namespace

int title_width(const QString& title) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(title) + kTitleBarItems * kItemLines * metrics.height();
}

void fit_title(QDialog& dialog) {
  const int width = title_width(dialog.windowTitle());
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    // A message box fixes its own size whenever it shows, from its layout's minimum width: a row
    // of the title's width under everything else sets that minimum.
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (grid == nullptr) return;
    const QMargins margins = grid->contentsMargins();
    grid->addItem(new QSpacerItem(width - margins.left() - margins.right(), 0), grid->rowCount(), 0,
                  1, grid->columnCount());
    return;
  }
  if (dialog.minimumWidth() == dialog.maximumWidth()) {
    if (dialog.width() < width) dialog.setFixedWidth(width);
    return;
  }
  dialog.setMinimumWidth(
      std::max({width, dialog.minimumWidth(), dialog.minimumSizeHint().width()}));
}

}  // namespace qorm::ui::qt
