// The list dialogs with an "End" button, laid out by the shared list-dialog proportions.
#include "ui/qt/consultation_list_dialog.h"

#include <algorithm>

#include "ui/list_dialog_layout.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/fixed_font.h"
#include "ui/qt/layout_rect.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {

// No layout manager is used: resizeEvent places all four controls from list_dialog_layout each
// time the size changes, so the constructor's resize settles the first layout.
ConsultationListDialog::ConsultationListDialog(QWidget* parent, const std::string& title,
                                               const std::string& heading,
                                               const std::vector<std::string>& items,
                                               Selection selection)
    : QDialog(parent),
      heading_(new QLineEdit(this)),
      list_(new QListWidget(this)),
      continue_(new QPushButton(QStringLiteral("&Continue"), this)),
      end_(new QPushButton(QStringLiteral("End"), this)) {
  setWindowTitle(to_qt(title));
  // The maximize button lets the user enlarge the dialog; resizeEvent then spreads the controls
  // over the new size.
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  heading_->setObjectName(QStringLiteral("10027"));
  heading_->setReadOnly(true);
  heading_->setText(to_qt(heading));
  // Cursor position 0 keeps the start of a heading longer than the field in view.
  heading_->setCursorPosition(0);
  list_->setObjectName(QStringLiteral("10032"));
  for (const std::string& item : items) list_->addItem(to_qt(item));
  switch (selection) {
    // None and One both allow a single selection; only One starts with the first entry selected,
    // so with None selected() stays empty until the user clicks. Many lets each click toggle an
    // entry.
    case Selection::None:
      list_->setSelectionMode(QAbstractItemView::SingleSelection);
      break;
    case Selection::One:
      list_->setSelectionMode(QAbstractItemView::SingleSelection);
      if (list_->count() > 0) list_->setCurrentRow(0);
      break;
    case Selection::Many:
      list_->setSelectionMode(QAbstractItemView::MultiSelection);
      break;
  }
  continue_->setObjectName(QStringLiteral("1"));
  continue_->setDefault(true);
  end_->setObjectName(QStringLiteral("2"));
  // Without auto-default, focus on "End" never makes it the default, so Enter still goes to
  // "&Continue".
  end_->setAutoDefault(false);
  // done() ends exec() with kContinue or kEnd, so the caller tells the two buttons apart by
  // exec()'s result.
  connect(continue_, &QPushButton::clicked, this, [this] { done(kContinue); });
  connect(end_, &QPushButton::clicked, this, [this] { done(kEnd); });
  const bool step = selection == Selection::None;
  // The step dialog's lines are laid out in columns: explanations, the abstract.
  if (step) list_->setFont(fixed_font());
  // The step dialog opens larger than the pick dialogs, e.g. 344 by 256 dialog units against 300
  // by 150.
  resize(step ? dialog_units(*this, 344, 256) : dialog_units(*this, 300, 150));
  continue_->setFocus();
}

std::vector<int> ConsultationListDialog::selected() const {
  std::vector<int> rows;
  // selectedRows() gives rows in no promised order, so they are sorted, e.g. picking row 4 and
  // then row 1 yields {1, 4}.
  for (const QModelIndex& index : list_->selectionModel()->selectedRows())
    rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void ConsultationListDialog::resizeEvent(QResizeEvent* event) {
  // The base handling runs first; then every control takes its rectangle from the shared
  // proportions for the new width and height in pixels.
  QDialog::resizeEvent(event);
  const ListDialogLayout layout = list_dialog_layout(width(), height());
  heading_->setGeometry(qrect(layout.heading));
  list_->setGeometry(qrect(layout.list));
  continue_->setGeometry(qrect(layout.confirm));
  end_->setGeometry(qrect(layout.end));
}

}  // namespace qorm::ui::qt
