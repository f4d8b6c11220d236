// A list dialog without the consultation "End" button, such as "Pick a rule for flattening"
// (10005): a heading, one list, "&OK", "&Cancel" and "&Help".
#pragma once

#include <QDialog>
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

namespace qorm::ui::qt {

// exec() gives Accepted for "&OK" and Rejected for "&Cancel"; the frame's close box does
// nothing. "&Help" calls `help` and leaves the dialog open; it is greyed without one.
class ChoiceListDialog : public QDialog {
 public:
  ChoiceListDialog(QWidget* parent, const std::string& title, const std::string& heading,
                   const std::vector<std::string>& items, const std::function<void()>& help);

  // The 1-based position of the selected entry; 0 when none is selected.
  int chosen() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QListWidget* list_;
};

}  // namespace qorm::ui::qt
