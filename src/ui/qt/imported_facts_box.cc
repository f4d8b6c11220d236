// The dialog of imported facts: three group boxes of lists at most, and "&OK".
#include "ui/qt/imported_facts_box.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "ui/qt/dialog_units.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {
namespace {

// A group box at dialog-unit height `top` with its list 12 units lower; the group box comes
// first, so that the list lies above it.
void add_group(QDialog& dialog, const char* group_id, const char* list_id, int top,
               const std::string& caption, const std::vector<std::string>& items) {
  auto* group = new QGroupBox(to_qt(caption), &dialog);
  group->setObjectName(QLatin1String(group_id));
  group->setGeometry(dialog_rect(dialog, 5, top, 280, 78));
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QLatin1String(list_id));
  list->setGeometry(dialog_rect(dialog, 10, top + 12, 270, 60));
  for (const std::string& item : items) list->addItem(to_qt(item));
  if (list->count() > 0) list->setCurrentRow(0);
}

}  // namespace

ImportedFactsBox::ImportedFactsBox(QWidget* parent, const ui::ImportedFactsDialog& dialog)
    : QDialog(parent) {
  setWindowTitle(to_qt(dialog.title));
  add_group(*this, "10013", "10014", 5, dialog.facts_group, dialog.facts);
  add_group(*this, "10015", "10016", 87, dialog.arguments_group, dialog.arguments);
  // The rows passed over stand below the two lists of the resource, which grows to hold them.
  const int extra = dialog.skipped.empty() ? 0 : 82;
  if (extra > 0)
    add_group(*this, "skipped_group", "skipped", 169, dialog.skipped_group, dialog.skipped);

  auto* button = new QPushButton(QStringLiteral("&OK"), this);
  button->setObjectName(QStringLiteral("1"));
  button->setDefault(true);
  button->setGeometry(dialog_rect(*this, 125, 169 + extra, 40, 12));
  connect(button, &QPushButton::clicked, this, &QDialog::accept);
  setFixedSize(dialog_units(*this, 290, 185 + extra));
}

}  // namespace qorm::ui::qt
