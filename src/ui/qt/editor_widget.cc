// The editor of document windows: the stand-ins' arrows over the text the base class draws.
#include "ui/qt/editor_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "ui/qt/editor_text.h"

namespace qorm::ui::qt {

EditorWidget::EditorWidget(const QString& text, QWidget* parent) : QPlainTextEdit(text, parent) {}

void EditorWidget::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  QPainter painter(viewport());
  const QPointF offset = contentOffset();
  for (QTextBlock block = firstVisibleBlock(); block.isValid() && block.isVisible();
       block = block.next()) {
    const QRectF box = blockBoundingGeometry(block).translated(offset);
    if (box.top() > event->rect().bottom()) break;
    draw_arrows(painter, block, box.topLeft(), event->rect());
  }
}

void EditorWidget::draw_arrows(QPainter& painter, const QTextBlock& block, QPointF origin,
                               const QRect& area) const {
  const QString text = block.text();
  if (!text.contains(QChar(kCarriageReturnShown))) return;
  const QTextLayout* layout = block.layout();
  const QTextCursor cursor = textCursor();
  const bool caret_shown = hasFocus() && (textInteractionFlags() & Qt::TextEditable);
  for (int n = 0; n < layout->lineCount(); ++n) {
    const QTextLine line = layout->lineAt(n);
    const qreal top = origin.y() + line.y();
    if (top > area.bottom() || top + line.height() < area.top()) continue;
    // Only the line's visible characters: a line may be megabytes long.
    const int end = line.textStart() + line.textLength();
    const int from = std::max(line.textStart(), line.xToCursor(area.left() - origin.x()) - 1);
    const int to = std::min(end, line.xToCursor(area.right() - origin.x()) + 1);
    for (int i = from; i < to; ++i) {
      if (text.at(i) != QChar(kCarriageReturnShown)) continue;
      const int at = block.position() + i;
      const QPoint top_left(qRound(origin.x() + line.cursorToX(i)), qRound(top));
      const QPoint bottom_right(qRound(origin.x() + line.cursorToX(i + 1)) - 1,
                                qRound(top + line.height()) - 1);
      const QRect cell(top_left, bottom_right);
      draw_arrow(painter, cell, at >= cursor.selectionStart() && at < cursor.selectionEnd());
      // The arrow hides the caret before it: it is drawn again, steady.
      if (caret_shown && cursor.position() == at)
        painter.fillRect(QRect(cell.left(), cell.top(), cursorWidth(), cell.height()),
                         palette().text());
    }
  }
}

void EditorWidget::draw_arrow(QPainter& painter, const QRect& cell, bool selected) const {
  // Whole pixels, one wide, so that the arrow stays sharp in a small font; the cell is filled
  // first, for the font's own drawing of the stand-in may be an empty box or nothing.
  painter.fillRect(cell, palette().brush(selected ? QPalette::Highlight : QPalette::Base));
  painter.setPen(QPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text), 0));
  // A stem down from a quarter of the line's height, then an arrow to the left.
  const int left = cell.left() + 1;
  const int right = std::max(left + 2, cell.right() - 1);
  const int top = cell.top() + cell.height() / 4;
  const int bottom = cell.bottom() - cell.height() / 4;
  const int head = std::max(2, (right - left) / 2);
  painter.drawLine(right, top, right, bottom);
  painter.drawLine(right, bottom, left, bottom);
  painter.drawLine(left, bottom, left + head, bottom - head);
  painter.drawLine(left, bottom, left + head, bottom + head);
}

}  // namespace qorm::ui::qt
