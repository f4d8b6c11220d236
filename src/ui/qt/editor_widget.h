// The editor of document windows: plain text, each carriage-return stand-in drawn as an arrow.
#pragma once

#include <QPlainTextEdit>
#include <QString>

class QPainter;
class QTextBlock;

namespace qorm::ui::qt {

// A plain-text editor that draws every stand-in for a carriage return (kCarriageReturnShown) as
// a small bent arrow over its character cell, so that it is seen for what it is whatever fonts
// the machine has; text, selection and caret stay the editor's own.
class EditorWidget : public QPlainTextEdit {
 public:
  EditorWidget(const QString& text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The arrows of the stand-ins of `block` that lie within `area`, the block's top left corner
  // standing at `origin` of the viewport.
  void draw_arrows(QPainter& painter, const QTextBlock& block, QPointF origin,
                   const QRect& area) const;
  void draw_arrow(QPainter& painter, const QRect& cell, bool selected) const;
};

}  // namespace qorm::ui::qt
