// The dialog that shows one advice text (10025), laid out again whenever its size changes.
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
  QLineEdit* heading_;
  QPlainTextEdit* text_;
  QPushButton* continue_;
};

}  // namespace qorm::ui::qt
