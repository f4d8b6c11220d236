// The advice text dialog: a heading, the text in a fixed-width font without line wrapping, and
// "&Continue".
#include "ui/qt/advice_text_box.h"

#include <QScreen>
#include <QScrollBar>
#include <QtMath>

#include "ui/advice_dialog_layout.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/fixed_font.h"
#include "ui/qt/layout_rect.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {
namespace {

// Advice texts are written for lines of this many characters.
constexpr int kColumns = 80;

}  // namespace

AdviceTextBox::AdviceTextBox(QWidget* parent, const ui::AdviceTextDialog& dialog)
    : QDialog(parent),
      heading_(new QLineEdit(to_qt(dialog.heading), this)),
      text_(new QPlainTextEdit(to_qt(dialog.text), this)),
      continue_(new QPushButton(QStringLiteral("&Continue"), this)) {
  setWindowTitle(to_qt(dialog.title));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  heading_->setObjectName(QStringLiteral("10026"));
  heading_->setReadOnly(true);
  heading_->setCursorPosition(0);
  text_->setObjectName(QStringLiteral("10027"));
  text_->setReadOnly(true);
  text_->setFont(fixed_font());
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  continue_->setObjectName(QStringLiteral("1"));
  continue_->setDefault(true);
  connect(continue_, &QPushButton::clicked, this, &QDialog::accept);
  resize(wide_enough(dialog_units(*this, 300, 150)));
  continue_->setFocus();
}

QSize AdviceTextBox::wide_enough(QSize size) const {
  // Beside the text: the field's frame and the document's margin on each side, the caret after
  // the last column, and the vertical scroll bar.
  const int beside = 2 * (text_->frameWidth() + qCeil(text_->document()->documentMargin())) +
                     text_->cursorWidth() + text_->verticalScrollBar()->sizeHint().width();
  const int needed =
      QFontMetrics(text_->font()).horizontalAdvance(QString(kColumns, QLatin1Char('M'))) + beside;
  const int screen = this->screen()->availableGeometry().width();
  while (size.width() < screen &&
         qrect(advice_dialog_layout(size.width(), size.height()).text).width() < needed)
    size.setWidth(size.width() + 1);
  return size;
}

void AdviceTextBox::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const AdviceDialogLayout layout = advice_dialog_layout(width(), height());
  heading_->setGeometry(qrect(layout.heading));
  text_->setGeometry(qrect(layout.text));
  continue_->setGeometry(qrect(layout.confirm));
}

}  // namespace qorm::ui::qt
