// A window beside another: the first side of the other with room for it.
#include "ui/qt/beside.h"

#include <QScreen>
#include <algorithm>

namespace qorm::ui::qt {
namespace {

// `rect` moved the least way that puts it inside `area`, which is at least as large.
QRect moved_inside(QRect rect, const QRect& area) {
  rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() - rect.width() + 1));
  rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - rect.height() + 1));
  return rect;
}

}  // namespace

QRect beside(const QRect& other, const QSize& wanted, const QSize& least, const QRect& screen) {
  // Each side's room, in the order they are tried, and where a window there starts: level with
  // the other's top beside it, level with its left edge below or above it.
  const struct {
    QRect room;
    QPoint start;
  } sides[] = {
      {QRect(QPoint(other.right() + 1, screen.top()), screen.bottomRight()),
       QPoint(other.right() + 1, other.top())},
      {QRect(screen.topLeft(), QPoint(other.left() - 1, screen.bottom())),
       QPoint(other.left() - wanted.width(), other.top())},
      {QRect(QPoint(screen.left(), other.bottom() + 1), screen.bottomRight()),
       QPoint(other.left(), other.bottom() + 1)},
      {QRect(screen.topLeft(), QPoint(screen.right(), other.top() - 1)),
       QPoint(other.left(), other.top() - wanted.height())},
  };
  for (const auto& side : sides) {
    if (side.room.width() < least.width() || side.room.height() < least.height()) continue;
    return moved_inside(QRect(side.start, wanted.boundedTo(side.room.size()).expandedTo(least)),
                        side.room);
  }
  QRect over(QPoint(), wanted.boundedTo(screen.size()));
  over.moveCenter(other.center());
  return moved_inside(over, screen);
}

void place_beside(QWidget& window, const QWidget& other) {
  const QRect frame = other.frameGeometry();
  const QRect inner = other.geometry();
  const QSize frame_size(frame.width() - inner.width(), frame.height() - inner.height());
  const QRect placed =
      beside(frame, window.sizeHint() + frame_size, window.minimumSizeHint() + frame_size,
             other.screen()->availableGeometry());
  window.resize(placed.size() - frame_size);
  window.move(placed.topLeft());
}

}  // namespace qorm::ui::qt
