// The About dialog (10049).
#pragma once

#include <QDialog>

#include "ui/port.h"

namespace qorm::ui::qt {

class AboutBox : public QDialog {
 public:
  AboutBox(QWidget* parent, const ui::AboutDialog& dialog);
};

}  // namespace qorm::ui::qt
