// A dialog that shows a name and takes one typed value ("Declare CF value", "Argument value").
#pragma once

#include <QDialog>
#include <QLineEdit>

#include "ui/port.h"

namespace qorm::ui::qt {

// exec() gives kOk for "&OK", kEnd for "End" (or "&Cancel" in a dialog without "End"), and 0
// when the frame closed it.
class ValueDialog : public QDialog {
 public:
  static constexpr int kOk = 1;
  static constexpr int kEnd = 2;

  ValueDialog(QWidget* parent, const ui::EntryDialog& dialog);

  QString value() const { return value_->text(); }

 private:
  QLineEdit* value_;
};

}  // namespace qorm::ui::qt
