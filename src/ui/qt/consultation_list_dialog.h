// The list dialogs with an "End" button: the step dialog "Chaining" (10031), "Pick a fact"
// (10034) and "Pick facts" (10033).
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

namespace qorm::ui::qt {

// exec() gives kContinue for "&Continue", kEnd for "End" and 0 when the frame closed it.
class ConsultationListDialog : public QDialog {
 public:
  static constexpr int kContinue = 1;
  static constexpr int kEnd = 2;

  enum class Selection { None, One, Many };

  // `selection` None shows lines (the step dialog); One starts with the first entry selected.
  ConsultationListDialog(QWidget* parent, const std::string& title, const std::string& heading,
                         const std::vector<std::string>& items, Selection selection);

  // The 0-based positions of the selected entries, ascending.
  std::vector<int> selected() const;
  // Shows or hides the "End" button; it is shown unless hidden.
  void show_end(bool shown) { end_->setVisible(shown); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLineEdit* heading_;
  QListWidget* list_;
  QPushButton* continue_;
  QPushButton* end_;
};

}  // namespace qorm::ui::qt
