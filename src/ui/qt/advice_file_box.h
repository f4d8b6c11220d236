// The dialog that lists the advice files of the advice base (10045) and shows the one chosen.
#pragma once

#include <QComboBox>
#include <vector>
#include <QDialog>
#include <exception>
#include <functional>
#include <string>

#include "ui/port.h"

namespace qorm::ui::qt {

class AdviceFileBox : public QDialog {
 public:
  AdviceFileBox(QWidget* parent, const ui::AdviceFileDialog& dialog,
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
