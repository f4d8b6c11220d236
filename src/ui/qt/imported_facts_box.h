// "Imported facts inspection" (10012): what an import added, and the rows it passed over.
#pragma once

#include <QDialog>

#include "ui/port.h"

namespace qorm::ui::qt {

// The group boxes and lists at the places of the dialog resource, and the group of rows passed
// over below them when there are any. exec() gives Accepted for "&OK" and Rejected for Escape or
// the frame's close box.
class ImportedFactsBox : public QDialog {
 public:
  ImportedFactsBox(QWidget* parent, const ui::ImportedFactsDialog& dialog);
};

}  // namespace qorm::ui::qt
