// The About dialog: the product label, the program's title, a notice and "OK", all centred.
#include "ui/qt/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt/dialog_units.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {
namespace {

// The label is parented to `parent`, so Qt deletes it with the dialog; `id` becomes its object
// name, by which it can be found.
QLabel* centred(QWidget* parent, const std::string& text, const char* id) {
  auto* label = new QLabel(to_qt(text), parent);
  label->setObjectName(QString::fromLatin1(id));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

AboutBox::AboutBox(QWidget* parent, const ui::AboutDialog& dialog) : QDialog(parent) {
  setWindowTitle(to_qt(dialog.title));
  auto* layout = new QVBoxLayout(this);
  QLabel* label = centred(this, dialog.label, "10054");
  QFont big = label->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.6);
  label->setFont(big);
  layout->addWidget(label);
  layout->addWidget(centred(this, dialog.heading, "10050"));
  // A blank line's height separates the heading from the notice.
  layout->addSpacing(fontMetrics().height());
  const char* ids[] = {"10052", "10053", "10051"};
  // At most three notice lines are shown, one per id; extra lines are dropped, and fewer leave the
  // later ids unused.
  for (std::size_t i = 0; i < dialog.notice.size() && i < 3; ++i)
    layout->addWidget(centred(this, dialog.notice[i], ids[i]));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("1"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignRight);
  // The layout's minimum size still holds when the contents need more room than this starting
  // size.
  resize(dialog_units(*this, 212, 136));
}

}  // namespace qorm::ui::qt
