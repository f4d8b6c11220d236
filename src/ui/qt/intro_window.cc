// The intro window: loads its picture at every paint; a picture that cannot be read leaves the
// window blank.
#include "ui/qt/intro_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "platform/paths.h"

namespace qorm::ui::qt {

IntroWindow::IntroWindow(const std::string& picture, std::function<void()> closed)
    : picture_(picture), closed_(std::move(closed)) {}

void IntroWindow::paintEvent(QPaintEvent*) {
  const std::string path = platform::host_path(picture_);
  const QImage image(
      QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
  if (image.isNull()) return;
  QPainter painter(this);
  painter.drawImage(rect(), image);
}

void IntroWindow::closeEvent(QCloseEvent* event) {
  closed_();
  event->accept();
}

}  // namespace qorm::ui::qt
