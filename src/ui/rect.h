// Rectangles of controls laid out in proportion to a client area.
#pragma once

namespace qorm::ui {

// A rectangle by its edges, in pixels of a window's client area.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const Rect&) const = default;
};

// A control whose left and top are real positions, each rounded to the nearest integer with
// halves away from zero; its right (bottom) edge is the rounded left (top) plus `width`
// (`height`), added in reals and rounded once, so that a whole number of pixels is added exactly.
Rect place(double left, double top, double width, double height);

}  // namespace qorm::ui
