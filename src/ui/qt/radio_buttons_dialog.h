// A dialog with a group of radio buttons under a prompt and "&OK" ("Level of detail", "Fact
// declaration mode", "Type of hypothesis").
#pragma once

#include <QButtonGroup>
#include <QDialog>

#include "ui/port.h"

namespace qorm::ui::qt {

// exec() gives Accepted for "&OK" and Rejected for the frame's close box; chosen() holds the
// button checked last either way.
class RadioButtonsDialog : public QDialog {
 public:
  RadioButtonsDialog(QWidget* parent, const ui::RadioDialog& dialog);

  // The 1-based position of the checked button.
  int chosen() const;

 private:
  QButtonGroup* group_;
};

}  // namespace qorm::ui::qt
