// PaneLayout: the message window's layout of its lines, which wraps a line at blanks as a
// plain-text view does, and a line with a long stretch without a blank anywhere.
#pragma once

#include <QPlainTextDocumentLayout>
#include <QTextBlock>

namespace qorm::ui::qt {

// Qt wraps a line at blanks by looking, for each line on the screen, for the next blank, and
// breaks it anywhere only when none comes before the edge: in a stretch without a blank it looks
// from each line on the screen to the stretch's end, and a line of a million characters without
// a blank took most of a minute. A line with a stretch longer than kLongestStretch characters is
// wrapped anywhere instead, in time in proportion to its length; the program's ordinary lines
// wrap at blanks as before.
class PaneLayout : public QPlainTextDocumentLayout {
 public:
  // Stretches this long take at most about twice as long to wrap at blanks as anywhere, even in
  // a window a dozen characters wide.
  static constexpr qsizetype kLongestStretch = 256;

  // Set it on `document` before a QPlainTextEdit shows the document; the document owns it.
  explicit PaneLayout(QTextDocument* document);

  QRectF blockBoundingRect(const QTextBlock& block) const override;

 protected:
  void documentChanged(int from, int removed, int added) override;

 private:
  // Lays out `block` wrapped anywhere, as the base class lays out a block wrapped its own way.
  void wrap_anywhere(const QTextBlock& block);

  int blocks_;  // the document's blocks, as many as the base class last counted
};

}  // namespace qorm::ui::qt
