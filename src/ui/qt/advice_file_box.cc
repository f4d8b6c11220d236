// The advice file dialog: its controls where the dialog resource puts them, at a fixed size.
#include "ui/qt/advice_file_box.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/qt/dialog_units.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {

// files_ is a copy of the names, so press_ok hands the core the exact string rather than the combo
// box's converted text.
AdviceFileBox::AdviceFileBox(QWidget* parent, const ui::AdviceFileDialog& dialog,
                             std::function<bool(const std::string&)> ok)
    : QDialog(parent), files_(dialog.files), ok_(std::move(ok)), list_(new QComboBox(this)) {
  setWindowTitle(to_qt(dialog.title));
  auto* label = new QLabel(to_qt(dialog.label), this);
  label->setObjectName(QStringLiteral("10047"));
  // A font wider than the resource's keeps the whole label, and the field gives way to it.
  QRect label_place = dialog_rect(*this, 10, 10, 39, 10);
  label_place.setWidth(std::max(label_place.width(), label->sizeHint().width()));
  label->setGeometry(label_place);
  auto* base = new QLineEdit(to_qt(dialog.base), this);
  base->setObjectName(QStringLiteral("10029"));
  base->setReadOnly(true);
  // Shows the start of a long base name rather than its end.
  base->setCursorPosition(0);
  QRect base_place = dialog_rect(*this, 52, 10, 161, 12);
  const int gap = dialog_units(*this, 3, 0).width();
  // Only the left edge moves right of a widened label, keeping a 3-unit gap; the right edge stays
  // put, so the field narrows.
  base_place.setLeft(std::max(base_place.left(), label_place.right() + gap));
  base->setGeometry(base_place);
  auto* prompt = new QLabel(to_qt(dialog.prompt), this);
  prompt->setObjectName(QStringLiteral("10046"));
  prompt->setGeometry(dialog_rect(*this, 10, 26, 203, 10));

  list_->setObjectName(QStringLiteral("10048"));
  for (const std::string& file : files_) list_->addItem(to_qt(file));
  // No entry starts selected, so pressing OK at once passes the empty name.
  list_->setCurrentIndex(-1);
  QRect place = dialog_rect(*this, 10, 42, 160, 12);
  place.setHeight(std::max(place.height(), list_->sizeHint().height()));
  list_->setGeometry(place);

  auto* button = new QPushButton(QStringLiteral("&OK"), this);
  button->setObjectName(QStringLiteral("1"));
  button->setDefault(true);
  button->setGeometry(dialog_rect(*this, 178, 42, 35, 12));
  connect(button, &QPushButton::clicked, this, [this] { press_ok(); });
  // Fixed, because the controls are placed absolutely and no layout would follow a resize.
  setFixedSize(dialog_units(*this, 221, 63));
  list_->setFocus();
}

void AdviceFileBox::run() {
  // exec returns once accept or reject ends the loop; only then is a stored failure thrown again.
  exec();
  if (failure_) std::rethrow_exception(failure_);
}

void AdviceFileBox::press_ok() {
  const int row = list_->currentIndex();
  // A row of -1, meaning none selected, or any row out of range yields the empty name.
  const std::string chosen =
      row >= 0 && row < static_cast<int>(files_.size()) ? files_[row] : std::string();
  try {
    if (ok_(chosen)) accept();
  } catch (...) {
    // Kept rather than let through the Qt slot; reject ends exec, and run throws it again.
    failure_ = std::current_exception();
    reject();
  }
}

}  // namespace qorm::ui::qt
