// The advice text dialog: a heading, the text without line wrapping, and "&Continue".
#include "ui/qt/advice_text_box.h"

#include "ui/advice_dialog_layout.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/layout_rect.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {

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
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  continue_->setObjectName(QStringLiteral("1"));
  continue_->setDefault(true);
  connect(continue_, &QPushButton::clicked, this, &QDialog::accept);
  resize(dialog_units(*this, 300, 150));
  continue_->setFocus();
}

void AdviceTextBox::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const AdviceDialogLayout layout = advice_dialog_layout(width(), height());
  heading_->setGeometry(qrect(layout.heading));
  text_->setGeometry(qrect(layout.text));
  continue_->setGeometry(qrect(layout.confirm));
}

}  // namespace qorm::ui::qt
