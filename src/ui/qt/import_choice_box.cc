// The import's choice dialogs: a group box, its list and "&OK", as the resources place them.
#include "ui/qt/import_choice_box.h"

#include <QGroupBox>
#include <QPushButton>

#include "ui/ids.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {

ImportChoiceBox::ImportChoiceBox(QWidget* parent, const ui::ImportChoiceDialog& dialog,
                                 std::function<bool(const std::string&)> ok)
    : QDialog(parent), items_(dialog.items), ok_(std::move(ok)) {
  setWindowTitle(to_qt(dialog.title));
  // The group box comes first, so that the list lies above it and takes the clicks.
  auto* group = new QGroupBox(to_qt(dialog.group), this);
  group->setObjectName(QStringLiteral("10013"));
  group->setGeometry(dialog_rect(*this, 5, 4, 115, 138));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("10018"));
  list_->setGeometry(dialog_rect(*this, 9, 12, 107, 126));
  for (const std::string& item : items_) list_->addItem(to_qt(item));
  // Making the first row current also selects it, so "&OK" without a click picks the first item.
  if (list_->count() > 0) list_->setCurrentRow(0);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { press_ok(); });

  auto* button = new QPushButton(QStringLiteral("&OK"), this);
  button->setObjectName(QStringLiteral("1"));
  button->setDefault(true);
  // The button's top is 145 dialog units for the external data sources resource and 146 for the
  // other.
  button->setGeometry(dialog_rect(
      *this, 43, dialog.resource == ui::dialog::kExternalDataSources ? 145 : 146, 40, 12));
  connect(button, &QPushButton::clicked, this, [this] { press_ok(); });
  setFixedSize(dialog_units(*this, 125, 160));
  list_->setFocus();
}

void ImportChoiceBox::run() {
  exec();
  // The exception is rethrown only after exec() has returned, outside the dialog's event loop.
  if (failure_) std::rethrow_exception(failure_);
}

void ImportChoiceBox::press_ok() {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  // With nothing selected the row is -1, and the core's step receives an empty string.
  const int row = selected.isEmpty() ? -1 : list_->row(selected.front());
  const std::string chosen =
      row >= 0 && row < static_cast<int>(items_.size()) ? items_[row] : std::string();
  try {
    // If the core's step returns false, the dialog stays open for another choice.
    if (ok_(chosen)) accept();
  } catch (...) {
    // The exception is kept rather than let into Qt's event loop; rejecting ends exec(), and run
    // then rethrows it.
    failure_ = std::current_exception();
    reject();
  }
}

}  // namespace qorm::ui::qt
