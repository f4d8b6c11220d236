// The program's icon: three conditions joined to one conclusion over the dusk gradient of the
// intro picture, drawn at the sizes that title bars, task bars and switchers ask for.
#include "ui/qt/program_icon.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QPixmap>

namespace qorm::ui::qt {
namespace {

// The drawing's own grid, scaled to each size.
constexpr double kGrid = 64.0;

QPixmap drawn(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kGrid, size / kGrid);

  QLinearGradient dusk(0, 0, 0, kGrid);
  dusk.setColorAt(0, QColor(24, 32, 72));
  dusk.setColorAt(1, QColor(18, 110, 120));
  painter.setPen(Qt::NoPen);
  painter.setBrush(dusk);
  painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

  const QPointF conditions[] = {{14, 17}, {32, 13}, {50, 17}};
  const QPointF conclusion(32, 46);
  painter.setPen(QPen(QColor(150, 210, 220), 4, Qt::SolidLine, Qt::RoundCap));
  for (const QPointF& condition : conditions) painter.drawLine(condition, conclusion);
  painter.setPen(QPen(QColor(20, 30, 60), 2));
  painter.setBrush(QColor(250, 200, 110));
  for (const QPointF& condition : conditions) painter.drawEllipse(condition, 7.5, 7.5);
  painter.setBrush(QColor(255, 250, 235));
  painter.drawEllipse(conclusion, 11, 11);
  painter.end();
  return QPixmap::fromImage(image);
}

}  // namespace

QIcon program_icon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(drawn(size));
  return icon;
}

}  // namespace qorm::ui::qt
