// The progress dialog of a long test, kept responsive while the test runs on the same thread.
#include "ui/qt/progress_box.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>
#include <climits>

#include "ui/qt/text.h"
#include "ui/qt/title_fit.h"

namespace qorm::ui::qt {
namespace {

// A test that ends within half a second shows no dialog; a longer one shows it, and lets the
// user's events in (Cancel among them) twenty times a second: often enough to feel at once, and
// rare enough that the test spends next to nothing on drawing.
constexpr qint64 kShowAfterMs = 500;
constexpr qint64 kEventsEveryMs = 50;

// `line` with every digit made the font's widest, as wide as any line of its length can be.
QString widest_digits(const QFontMetrics& metrics, QString line) {
  QChar widest = QLatin1Char('0');
  for (char digit = '1'; digit <= '9'; ++digit)
    if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
      widest = QLatin1Char(digit);
  for (QChar& c : line)
    if (c.isDigit()) c = widest;
  return line;
}

}  // namespace

void ProgressBox::begin(const std::string& title) {
  end();
  title_ = title;
  started_.start();
}

bool ProgressBox::step(const ProgressStep& step) {
  if (!started_.isValid() || started_.elapsed() < kShowAfterMs) return true;
  if (!dialog_) {
    // Made with no button of its own: a button replaced keeps its Esc shortcut beside that of the
    // new one, and the two then leave Esc to neither.
    dialog_ = std::make_unique<QProgressDialog>(QString(), QString(), 0, 0, parent_);
    dialog_->setWindowTitle(to_qt(title_));
    dialog_->setWindowModality(Qt::ApplicationModal);
    // No key but Esc presses Cancel: a user pressing Return or Space through the notes that came
    // before the test would cancel it unawares. A click on Cancel, or Esc, cancels.
    auto* cancel = new QPushButton(QStringLiteral("Cancel"));
    cancel->setAutoDefault(false);
    cancel->setFocusPolicy(Qt::NoFocus);
    dialog_->setCancelButton(cancel);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    // The size of the longest line the test can show, kept from the first show: the dialog would
    // otherwise widen as the counts grow, and move Cancel while the user aims at it.
    dialog_->setLabelText(
        widest_digits(dialog_->fontMetrics(), to_qt(longest_progress_text(step.item))));
    dialog_->setFixedSize(dialog_->sizeHint());
    fit_title(*dialog_);
    dialog_->show();
  } else if (shown_.elapsed() < kEventsEveryMs) {
    return !dialog_->wasCanceled();
  }
  // A test that has not told where it stands shows a busy bar.
  const int total = static_cast<int>(std::min<std::size_t>(step.total, INT_MAX));
  dialog_->setRange(0, total);
  dialog_->setValue(static_cast<int>(std::min<std::size_t>(step.done, total)));
  dialog_->setLabelText(to_qt(progress_text(step)));
  QCoreApplication::processEvents();
  shown_.start();
  return !dialog_->wasCanceled();
}

void ProgressBox::end() {
  dialog_.reset();
  started_.invalidate();
}

}  // namespace qorm::ui::qt
