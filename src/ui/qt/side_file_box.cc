// The side-file dialogs: their controls where each dialog resource puts them, at a fixed size.
#include "ui/qt/side_file_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/ids.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {
namespace {

// A control's id and its rectangle in dialog units (x, y, width, height).
struct Place {
  int id;
  int x, y, width, height;
};

// The controls of one dialog resource, in dialog units.
struct Resource {
  // `resource` is the dialog id each entry is matched by; width and height give the dialog's own
  // fixed size in dialog units.
  int resource;
  int width, height;
  Place label;
  Place base;
  Place prompt;
  Place list;  // its height is that of the closed drop-down list
  Place ok;
  bool ok_is_default;
};

// The advice dialog's button has id 1 and is the default; the graphics and sound dialogs give
// theirs the id 10039 and no default.
constexpr Resource kResources[] = {
    {.resource = dialog::kAdviceFileInspection,
     .width = 221,
     .height = 63,
     .label = {10047, 10, 10, 39, 10},
     .base = {10029, 52, 10, 161, 12},
     .prompt = {10046, 10, 26, 203, 10},
     .list = {10048, 10, 42, 160, 12},
     .ok = {1, 178, 42, 35, 12},
     .ok_is_default = true},
    {.resource = dialog::kGraphicsFileInspection,
     .width = 221,
     .height = 61,
     .label = {10041, 9, 9, 43, 10},
     .base = {10043, 55, 10, 156, 12},
     .prompt = {10040, 9, 25, 203, 10},
     .list = {10042, 10, 42, 160, 12},
     .ok = {10039, 177, 41, 35, 12},
     .ok_is_default = false},
    {.resource = dialog::kMelodyInspection,
     .width = 224,
     .height = 57,
     .label = {10041, 8, 6, 51, 10},
     .base = {10043, 63, 6, 153, 12},
     .prompt = {10040, 8, 22, 208, 10},
     .list = {10042, 8, 39, 160, 12},
     .ok = {10039, 172, 38, 44, 12},
     .ok_is_default = false},
};

// A resource id that is not in the table falls back to the first entry, the advice dialog's
// layout.
const Resource& resource(int id) {
  for (const Resource& r : kResources)
    if (r.resource == id) return r;
  return kResources[0];
}

// dialog_rect turns dialog units into pixels against this dialog.
QRect place(const QWidget& dialog, const Place& p) {
  return dialog_rect(dialog, p.x, p.y, p.width, p.height);
}

}  // namespace

SideFileBox::SideFileBox(QWidget* parent, const ui::SideFileDialog& dialog,
                         std::function<bool(const std::string&)> ok)
    : QDialog(parent), files_(dialog.files), ok_(std::move(ok)), list_(new QComboBox(this)) {
  const Resource& r = resource(dialog.resource);
  setWindowTitle(to_qt(dialog.title));
  auto* label = new QLabel(to_qt(dialog.label), this);
  label->setObjectName(QString::number(r.label.id));
  // A font wider than the resource's keeps the whole label, and the field gives way to it.
  QRect label_place = place(*this, r.label);
  label_place.setWidth(std::max(label_place.width(), label->sizeHint().width()));
  label->setGeometry(label_place);
  auto* base = new QLineEdit(to_qt(dialog.base), this);
  base->setObjectName(QString::number(r.base.id));
  base->setReadOnly(true);
  base->setCursorPosition(0);
  QRect base_place = place(*this, r.base);
  const int gap = dialog_units(*this, 3, 0).width();
  // When the label has grown, the field's left edge moves to 3 dialog units past the label's right
  // edge; its right edge stays put, so the field narrows.
  base_place.setLeft(std::max(base_place.left(), label_place.right() + gap));
  base->setGeometry(base_place);
  auto* prompt = new QLabel(to_qt(dialog.prompt), this);
  prompt->setObjectName(QString::number(r.prompt.id));
  prompt->setGeometry(place(*this, r.prompt));

  list_->setObjectName(QString::number(r.list.id));
  for (const std::string& file : files_) list_->addItem(to_qt(file));
  // No file is chosen at first, so pressing "&OK" without a choice hands the core an empty name.
  list_->setCurrentIndex(-1);
  QRect list_place = place(*this, r.list);
  // The list is never made lower than the combo box asks for.
  list_place.setHeight(std::max(list_place.height(), list_->sizeHint().height()));
  list_->setGeometry(list_place);

  auto* button = new QPushButton(QStringLiteral("&OK"), this);
  button->setObjectName(QString::number(r.ok.id));
  button->setDefault(r.ok_is_default);
  button->setGeometry(place(*this, r.ok));
  connect(button, &QPushButton::clicked, this, [this] { press_ok(); });
  // The dialog's size is fixed from the resource, so a wider label takes its room from the field,
  // not from the dialog.
  setFixedSize(dialog_units(*this, r.width, r.height));
  list_->setFocus();
}

void SideFileBox::run() {
  // exec()'s result is not used; a stored failure is thrown once the event loop has ended.
  exec();
  if (failure_) std::rethrow_exception(failure_);
}

void SideFileBox::press_ok() {
  const int row = list_->currentIndex();
  // A row outside the files, such as the -1 left when nothing is chosen, gives an empty name.
  const std::string chosen =
      row >= 0 && row < static_cast<int>(files_.size()) ? files_[row] : std::string();
  try {
    // The core decides: true accepts and closes the dialog, while false leaves it open for another
    // choice.
    if (ok_(chosen)) accept();
  } catch (...) {
    // The exception is kept rather than let through the event loop, and the dialog is rejected;
    // run() throws it again.
    failure_ = std::current_exception();
    reject();
  }
}

}  // namespace qorm::ui::qt
