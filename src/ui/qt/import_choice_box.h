// The choices of the import from an external data source: "External data sources" (10019) and
// "Data from external data source" (10017).
#pragma once

#include <QDialog>
#include <QListWidget>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "ui/port.h"

namespace qorm::ui::qt {

// One list in a group box and "&OK", at the places of the dialog resource and a fixed size.
class ImportChoiceBox : public QDialog {
 public:
  ImportChoiceBox(QWidget* parent, const ui::ImportChoiceDialog& dialog,
                  std::function<bool(const std::string&)> ok);

  // Runs the dialog until it closes. What the core's step for "&OK" threw ends the dialog and is
  // thrown again here, outside the dialog's event loop.
  void run();

 private:
  void press_ok();

  std::vector<std::string> items_;
  std::function<bool(const std::string&)> ok_;
  QListWidget* list_;
  std::exception_ptr failure_;
};

}  // namespace qorm::ui::qt
