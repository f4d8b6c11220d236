// The picture viewer of a consultation (10024): a picture drawn stretched over the whole dialog,
// under its one button "&End".
#pragma once

#include <QDialog>
#include <QImage>
#include <exception>
#include <functional>

#include "ui/port.h"

namespace qorm::ui::qt {

class PictureBox : public QDialog {
 public:
  // The picture is read once, here; every paint draws it at the dialog's size of the moment.
  PictureBox(QWidget* parent, const ui::PictureDialog& dialog, std::function<void()> unreadable);

  // Runs the dialog until "&End" or its frame closes it. What `unreadable` threw ends the dialog
  // and is thrown again here, outside the dialog's event loop.
  void run();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Tells the core, once the first paint is over, that the picture could not be read.
  void tell_unreadable();

  QImage picture_;
  bool unreadable_pending_;
  std::function<void()> unreadable_;
  std::exception_ptr failure_;
};

}  // namespace qorm::ui::qt
