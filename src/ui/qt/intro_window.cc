// The intro window: loads its picture at every paint; a picture that cannot be read, or one too
// large to read at every paint, leaves the window blank.
#include "ui/qt/intro_window.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include "ui/qt/picture_file.h"

namespace qorm::ui::qt {
namespace {

// Ample for a window of 320 by 280 pixels, and small enough to read at every paint without the
// program stalling.
constexpr qint64 kLargestPicture = 2048 * 2048;

}  // namespace

IntroWindow::IntroWindow(const std::string& picture, std::function<void()> closed)
    : picture_(picture), closed_(std::move(closed)) {
  setFocusPolicy(Qt::StrongFocus);
}

void IntroWindow::paintEvent(QPaintEvent*) {
  const QImage image = read_picture(picture_, kLargestPicture);
  if (image.isNull()) return;
  QPainter painter(this);
  painter.drawImage(rect(), image);
}

void IntroWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      parentWidget()->close();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void IntroWindow::closeEvent(QCloseEvent* event) {
  closed_();
  event->accept();
}

}  // namespace qorm::ui::qt
