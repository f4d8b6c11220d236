// The text of a note or question in the message box's label, or in a scrolling view where the
// label cannot show all of it.
#include "ui/qt/message_text.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace qorm::ui::qt {
namespace {

// A longer text goes into the view unmeasured: measuring it is laying it out, and a message box
// takes seconds to lay out a line of a million characters. The program's own notes are far
// shorter; so long a text would be taller than most screens.
constexpr qsizetype kMeasuredLength = 16 * 1024;
// The view holds a longer line in pieces of this length, each laid out in a few milliseconds: it
// lays out a whole line as soon as any of it comes into sight.
constexpr qsizetype kPieceLength = 4096;
// The view is as wide as this many average characters, and at most this many lines high, so
// that the box stays well inside the screen.
constexpr int kViewColumns = 80;
constexpr int kViewLines = 20;
// What a box needs on the screen beside its text, in lines of text: its buttons, margins and a
// window manager's title bar.
constexpr int kBoxLines = 8;
// What a box needs across beside its text, in average characters, besides its icon and margins:
// the gaps between them.
constexpr int kGapColumns = 4;

// The room a box gives its text on the box's screen. Qt's own bounds for a message box, from the
// screen's width: it wraps a text that would make the box wider than the soft limit, and grows
// the box no wider than the hard limit. The height is what the screen leaves beside the box's
// buttons and frame.
struct TextRoom {
  int wrapped_width;  // the text's width, wrapped at blanks, when it wraps
  QSize most;         // the most the text may take
};

TextRoom text_room(const QMessageBox& box, const QLabel& label) {
  const QRect screen = box.screen()->availableGeometry();
  const int soft_limit = std::min(screen.width() / 2, 500);
  const int hard_limit =
      screen.width() <= 1024 ? screen.width() : std::min(screen.width() - 480, 1000);
  const QFontMetrics metrics(label.font());
  int beside = kGapColumns * metrics.averageCharWidth();
  if (const QLayout* layout = box.layout())
    beside += layout->contentsMargins().left() + layout->contentsMargins().right();
  if (const auto* icon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
    beside += icon->sizeHint().width();
  return {soft_limit - beside,
          {hard_limit - beside, screen.height() - kBoxLines * metrics.lineSpacing()}};
}

// Whether the label, wrapping the text at blanks only, shows all of it within the room. Measured
// at the narrowest width the box may take, the text is at its highest.
bool label_shows_whole(const QLabel& label, const QString& text, const TextRoom& room) {
  if (text.size() > kMeasuredLength) return false;
  const QRect needed = QFontMetrics(label.font())
                           .boundingRect(QRect(0, 0, room.wrapped_width, room.most.height()),
                                         Qt::TextWordWrap, text);
  return needed.width() <= room.most.width() && needed.height() <= room.most.height();
}

// `text` with each line longer than kPieceLength broken into lines of kPieceLength characters.
QString in_pieces(const QString& text) {
  QString pieces;
  pieces.reserve(text.size() + text.size() / kPieceLength + 1);
  qsizetype line_start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('\n')) {
      line_start = i + 1;
    } else if (i - line_start == kPieceLength) {
      pieces += QLatin1Char('\n');
      line_start = i;
    }
    pieces += text[i];
  }
  return pieces;
}

// How many lines `view` takes for `text` at `text_width`: laid out as the view wraps it, at
// blanks first, which a line filled to the edge would count short.
int wrapped_lines(const QPlainTextEdit& view, const QString& text, int text_width) {
  QTextDocument measure;
  measure.setDocumentMargin(0);
  measure.setDefaultFont(view.font());
  measure.setDefaultTextOption(view.document()->defaultTextOption());
  measure.setPlainText(text);
  measure.setTextWidth(text_width);
  measure.size();  // lays it out
  int lines = 0;
  for (QTextBlock block = measure.begin(); block.isValid(); block = block.next())
    lines += block.layout()->lineCount();
  return lines;
}

// The view in the label's place: as wide as a note of ordinary text may be, and as high as the
// text wrapped at that width, up to kViewLines lines.
void show_in_view(QMessageBox& box, QLabel& label, const QSize& room) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  const int index = grid == nullptr ? -1 : grid->indexOf(&label);
  if (index < 0) return;
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(index, &row, &column, &rows, &columns);

  auto* view = new QPlainTextEdit(&box);
  view->setObjectName(QStringLiteral("message_text"));
  view->setReadOnly(true);
  view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view->setPlainText(in_pieces(box.text()));
  const QFontMetrics metrics(view->font());
  const int margins =
      2 * (view->frameWidth() + static_cast<int>(view->document()->documentMargin()));
  const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
  const int width =
      std::min(kViewColumns * metrics.averageCharWidth() + margins + bar, room.width());
  int lines = kViewLines;
  // One line more than the text's: the view shows its last line whole only with room to spare.
  if (box.text().size() <= kMeasuredLength)
    lines =
        std::min(kViewLines, wrapped_lines(*view, view->toPlainText(), width - margins - bar) + 1);
  view->setMinimumSize(width, std::min(lines * metrics.lineSpacing() + margins, room.height()));
  label.hide();
  grid->addWidget(view, row, column, rows, columns);
}

}  // namespace

void fit_text(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr) return;
  const TextRoom room = text_room(box, *label);
  if (!label_shows_whole(*label, box.text(), room)) show_in_view(box, *label, room.most);
}

}  // namespace qorm::ui::qt
