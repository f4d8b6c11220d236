// A dialog with a group of radio buttons; the buttons carry the ids 10021, 10022, ...
#include "ui/qt/radio_buttons_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/qt/text.h"

namespace qorm::ui::qt {

// Each control carries its resource id as its object name: the prompt is 10023, each button is
// 10020 plus its 1-based position, and "&OK" is 1.
RadioButtonsDialog::RadioButtonsDialog(QWidget* parent, const ui::RadioDialog& dialog)
    : QDialog(parent), group_(new QButtonGroup(this)) {
  setWindowTitle(to_qt(dialog.title));
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(to_qt(dialog.prompt), this);
  prompt->setObjectName(QStringLiteral("10023"));
  layout->addWidget(prompt);
  for (std::size_t i = 0; i < dialog.choices.size(); ++i) {
    auto* button = new QRadioButton(to_qt(dialog.choices[i]), this);
    const int position = static_cast<int>(i) + 1;
    button->setObjectName(QString::number(10020 + position));
    // A dialog.chosen outside 1 to the number of choices checks no button, and chosen() then gives
    // -1 until the user picks one.
    button->setChecked(position == dialog.chosen);
    // The group id is the same position, so checkedId() answers in 1-based positions: the third
    // choice gives 3.
    group_->addButton(button, position);
    layout->addWidget(button);
  }
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  layout->addLayout(row);
  // The dialog is made wide enough for the whole prompt on one line, plus 60 pixels of margin.
  setMinimumWidth(fontMetrics().horizontalAdvance(prompt->text()) + 60);
}

int RadioButtonsDialog::chosen() const { return group_->checkedId(); }

}  // namespace qorm::ui::qt
