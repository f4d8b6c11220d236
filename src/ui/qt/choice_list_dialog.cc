// A list dialog with "&OK", "&Cancel" and "&Help", its list beside the buttons.
#include "ui/qt/choice_list_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/dialog_units.h"
#include "ui/qt/fixed_font.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {

// The list copies the label's font, so the heading and the entries are both set in the fixed-width
// font.
ChoiceListDialog::ChoiceListDialog(QWidget* parent, const std::string& title,
                                   const std::string& heading,
                                   const std::vector<std::string>& items,
                                   const std::function<void()>& help_action)
    : QDialog(parent), list_(new QListWidget(this)) {
  setWindowTitle(to_qt(title));
  auto* label = new QLabel(to_qt(heading), this);
  label->setObjectName(QStringLiteral("10007"));
  label->setFont(fixed_font());
  list_->setObjectName(QStringLiteral("10006"));
  list_->setFont(label->font());
  for (const std::string& item : items) list_->addItem(to_qt(item));
  // With at least one entry the first one starts current and selected, so pressing "&OK" at once
  // makes chosen() give 1.
  if (list_->count() > 0) list_->setCurrentRow(0);

  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("1"));
  // "&OK" is the dialog's default button, so Enter accepts the dialog.
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("2"));
  auto* help = new QPushButton(QStringLiteral("&Help"), this);
  help->setObjectName(QStringLiteral("3"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Without a help action the button stays in the layout but greyed, so the button column keeps
  // the same shape.
  if (help_action)
    connect(help, &QPushButton::clicked, this, help_action);
  else
    help->setEnabled(false);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  // The stretch keeps the three buttons packed at the top of their column, which spans both grid
  // rows beside the heading and the list.
  buttons->addStretch();
  auto* grid = new QGridLayout(this);
  grid->addWidget(label, 0, 0);
  grid->addWidget(list_, 1, 0);
  grid->addLayout(buttons, 0, 1, 2, 1);
  // The starting size is given in dialog units, so it grows and shrinks with the dialog's font.
  resize(dialog_units(*this, 239, 178));
}

int ChoiceListDialog::chosen() const {
  const QList<QListWidgetItem*> items = list_->selectedItems();
  // In single selection at most one item is selected; its row is made 1-based, e.g. the third
  // entry gives 3, which leaves 0 free for no selection.
  return items.isEmpty() ? 0 : list_->row(items.front()) + 1;
}

// Ignoring the close event keeps the frame's close box from ending exec(), so only the buttons end
// it.
void ChoiceListDialog::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace qorm::ui::qt
