// A dialog that shows a name and takes one typed value. "Declare CF value" puts its labels beside
// the fields and lets the name be edited (to no effect); the others stack the prompt, the name
// (read-only) with its label to the right, and the value; without a name, the label stands over
// the value.
#include "ui/qt/value_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/qt/dialog_units.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {

ValueDialog::ValueDialog(QWidget* parent, const ui::EntryDialog& dialog)
    : QDialog(parent), value_(new QLineEdit(to_qt(dialog.initial), this)) {
  setWindowTitle(to_qt(dialog.title));
  const bool cf = dialog.resource == 10000;
  auto* name = new QLineEdit(to_qt(dialog.name), this);
  name->setObjectName(QString::fromLatin1(cf ? "10003" : "10029"));
  name->setReadOnly(!cf);
  name->setCursorPosition(0);
  value_->setObjectName(QString::fromLatin1(cf ? "10004" : "10027"));
  auto* prompt = new QLabel(to_qt(dialog.prompt), this);
  prompt->setObjectName(QString::fromLatin1(cf ? "10001" : "10023"));
  auto* label = new QLabel(to_qt(dialog.label), this);
  label->setObjectName(QString::fromLatin1(cf ? "10002" : "10030"));

  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  auto* end =
      new QPushButton(dialog.has_end ? QStringLiteral("End") : QStringLiteral("&Cancel"), this);
  end->setObjectName(QStringLiteral("2"));
  end->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, [this] { done(kOk); });
  connect(end, &QPushButton::clicked, this, [this] { done(kEnd); });

  auto* grid = new QGridLayout(this);
  auto* buttons = new QHBoxLayout;
  if (cf) {
    grid->addWidget(prompt, 0, 0);
    grid->addWidget(name, 0, 1, 1, 3);
    grid->addWidget(label, 1, 0);
    grid->addWidget(value_, 1, 1);
    buttons->addStretch();
    buttons->addWidget(end);
    buttons->addWidget(ok);
    grid->addLayout(buttons, 1, 2, 1, 2);
    resize(dialog_units(*this, 305, 61));
  } else if (dialog.name.empty()) {
    // Nothing to name ("Write label:"): the label stands over the value it asks for.
    prompt->setVisible(!dialog.prompt.empty());
    name->hide();
    label->setBuddy(value_);
    grid->addWidget(prompt, 0, 0, 1, 2);
    grid->addWidget(label, 1, 0, 1, 2);
    grid->addWidget(value_, 2, 0, 1, 2);
  } else {
    grid->addWidget(prompt, 0, 0, 1, 2);
    grid->addWidget(name, 1, 0);
    grid->addWidget(label, 1, 1);
    grid->addWidget(value_, 2, 0, 1, 2);
  }
  if (!cf) {
    buttons->addWidget(end);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    grid->addLayout(buttons, 3, 0, 1, 2);
    resize(dialog_units(*this, 250, 68));
  }
  value_->setFocus();
}

}  // namespace qorm::ui::qt
