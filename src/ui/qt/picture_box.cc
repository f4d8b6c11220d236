// The picture viewer of a consultation: the picture drawn at every paint, the note of a picture
// that cannot be read given once the dialog is on the screen.
#include "ui/qt/picture_box.h"

#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "ui/qt/dialog_units.h"
#include "ui/qt/picture_file.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {

PictureBox::PictureBox(QWidget* parent, const ui::PictureDialog& dialog,
                       std::function<void()> unreadable)
    : QDialog(parent),
      picture_(read_picture(dialog.file)),
      unreadable_pending_(!dialog.file.empty() && picture_.isNull()),
      unreadable_(std::move(unreadable)) {
  setWindowTitle(to_qt(dialog.title));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  auto* end = new QPushButton(QStringLiteral("&End"), this);
  end->setObjectName(QStringLiteral("1"));
  end->setAutoDefault(false);
  end->setGeometry(dialog_rect(*this, 1, 1, 50, 12));
  connect(end, &QPushButton::clicked, this, &QDialog::accept);
  resize(dialog_units(*this, 400, 200));
}

void PictureBox::run() {
  exec();
  if (failure_) std::rethrow_exception(failure_);
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (!picture_.isNull()) {
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
  }
  if (unreadable_pending_) {
    unreadable_pending_ = false;
    // A note is a dialog of its own: never opened while a paint runs.
    QTimer::singleShot(0, this, [this] { tell_unreadable(); });
  }
}

void PictureBox::tell_unreadable() {
  try {
    unreadable_();
  } catch (...) {
    failure_ = std::current_exception();
    reject();
  }
}

}  // namespace qorm::ui::qt
