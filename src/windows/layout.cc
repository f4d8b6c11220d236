// Placer: the rows of a record window's layout.
#include "windows/layout.h"

#include <stdexcept>
#include <string>

namespace qorm::windows {

Placer& Placer::add(int id, ui::Rect rect) {
  placed_.push_back({id, rect});
  return *this;
}

// Left and top are shares of the client area, for example W = 400 with left = 0.25 gives an x of
// 100; the height stays in pixels.
Placer& Placer::row(int id, double left, double top, double width, int height) {
  return add(id, ui::place(w_ * left, h_ * top, w_ * width, height));
}

Placer& Placer::box(int id, double left, double top, double width, double height) {
  return add(id, ui::place(w_ * left, h_ * top, w_ * width, h_ * height));
}

// The new top is measured from the top of `above`, not from its bottom, and `above` must already
// be placed.
Placer& Placer::under(int id, double left, int above, int gap, double width, int height) {
  return add(id, ui::place(w_ * left, at(above).top + gap, w_ * width, height));
}

Placer& Placer::frame(int id, int inner, Margins m) {
  return frame(id, inner, inner, inner, inner, m);
}

// Each edge is copied from a control placed earlier and widened by the margins; with the default
// margins, a frame around a control whose top is 60 starts at 40.
Placer& Placer::frame(int id, int left, int top, int right, int bottom, Margins m) {
  return add(id, {at(left).left - m.side, at(top).top - m.above, at(right).right + m.side,
                  at(bottom).bottom + m.below});
}

// The first placed entry with this id wins; an id not yet placed throws, so a layout that names a
// later row fails when it is built.
const ui::Rect& Placer::at(int id) const {
  for (const Placed& p : placed_)
    if (p.id == id) return p.rect;
  throw std::logic_error("layout row " + std::to_string(id) + " refers to a later row");
}

}  // namespace qorm::windows
