// The dialogs that list the side files of the advice, graphics or sound base (10045, 10044,
// 10038) and act on the one chosen.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ui/port.h"

namespace qorm::ui::qt {

class SideFileBox : public QDialog {
 public:
  SideFileBox(QWidget* parent, const ui::SideFileDialog& dialog,
              std::function<bool(const std::string&)> ok);

  // Runs the dialog until it closes. What the core's "&OK" step threw ends the dialog and is
  // thrown again here, outside the dialog's event loop.
  void run();

 private:
  void press_ok();

  std::vector<std::string> files_;
  std::function<bool(const std::string&)> ok_;
  QComboBox* list_;
  std::exception_ptr failure_;
};

}  // namespace qorm::ui::qt
