// The dialog that shows one advice text (10025), laid out again whenever its size changes; it
// opens wide enough for 80 columns of text where the screen allows.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/port.h"

namespace qorm::ui::qt {

// exec() returns when "&Continue" or the frame closes the dialog; both mean the same.
class AdviceTextBox : public QDialog {
 public:
  AdviceTextBox(QWidget* parent, const ui::AdviceTextDialog& dialog);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // `size` widened until the text field holds 80 columns, or to the screen's width.
  QSize wide_enough(QSize size) const;

  QLineEdit* heading_;
  QPlainTextEdit* text_;
  QPushButton* continue_;
};

}  // namespace qorm::ui::qt
