// Where a window opens beside another, so that the user sees both.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

namespace qorm::ui::qt {

// The frame of a window beside the frame `other` on the screen area `screen`: right of it, else
// left, else below, else above, on the first side with room for `least`, and as large as the room
// there lets it be up to `wanted`; over `other`, inside the screen, only where no side has room.
QRect beside(const QRect& other, const QSize& wanted, const QSize& least, const QRect& screen);

// Moves the window `window`, not shown yet, beside `other` (shown) on the screen of `other`, as
// large as its size hint where there is room and never smaller than its least size; its frame is
// taken to be as wide as that of `other`.
void place_beside(QWidget& window, const QWidget& other);

}  // namespace qorm::ui::qt
