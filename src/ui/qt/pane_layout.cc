// PaneLayout: the message window's lines wrapped at blanks, and a line with a long stretch
// without a blank wrapped anywhere.
#include "ui/qt/pane_layout.h"

#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

namespace qorm::ui::qt {
namespace {

// Whether `block` holds more than kLongestStretch characters in a row none of which is a blank
// that Qt breaks a line at: a no-break space is none.
bool has_long_stretch(const QTextBlock& block) {
  if (block.length() <= PaneLayout::kLongestStretch) return false;
  qsizetype stretch = 0;
  for (const QChar c : block.text()) {
    stretch = c.isSpace() && c.decompositionTag() != QChar::NoBreak ? 0 : stretch + 1;
    if (stretch > PaneLayout::kLongestStretch) return true;
  }
  return false;
}

}  // namespace

// The base class starts counting at one block.
PaneLayout::PaneLayout(QTextDocument* document) : QPlainTextDocumentLayout(document), blocks_(1) {}

// The base class lays out a block that has no lines the first time its place is asked for.
QRectF PaneLayout::blockBoundingRect(const QTextBlock& block) const {
  if (block.isValid() && block.layout()->lineCount() == 0 && has_long_stretch(block))
    const_cast<PaneLayout*>(this)->wrap_anywhere(block);
  return QPlainTextDocumentLayout::blockBoundingRect(block);
}

// The base class lays out at once a block whose text changed while the document kept its
// blocks; a long one is laid out when it is next shown, as any block is after a change of blocks,
// so that pieces added to it one after another cost one layout.
void PaneLayout::documentChanged(int from, int removed, int added) {
  const QTextDocument& document = *this->document();
  const QTextBlock block = document.findBlock(from);
  if (document.blockCount() == blocks_ &&
      block == document.findBlock(qMax(0, from + removed + added - 1)) && has_long_stretch(block)) {
    QTextBlock(block).clearLayout();
    requestUpdate();
    return;
  }
  QPlainTextDocumentLayout::documentChanged(from, removed, added);
  blocks_ = document.blockCount();
}

void PaneLayout::wrap_anywhere(const QTextBlock& block) {
  QTextDocument& document = *this->document();
  const qreal margin = document.documentMargin();
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WrapAnywhere);
  QTextLayout& layout = *block.layout();
  layout.setTextOption(option);
  // The width the view gave the document, which the frame has, as no wrapped line is wider.
  const qreal width = frameBoundingRect(nullptr).width() - 2 * margin;
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLeadingIncluded(true);
    line.setLineWidth(width);
    line.setPosition(QPointF(margin, height));
    height += line.height();
    if (line.leading() < 0) height += qCeil(line.leading());
  }
  layout.endLayout();
  const int lines = document.lineCount();
  QTextBlock(block).setLineCount(block.isVisible() ? layout.lineCount() : 0);
  if (document.lineCount() != lines) emit documentSizeChanged(documentSize());
}

}  // namespace qorm::ui::qt
