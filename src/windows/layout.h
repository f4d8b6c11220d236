// Layouts of the record windows: where each control goes for a client area of W by H pixels.
#pragma once

#include <vector>

#include "ui/rect.h"

namespace qorm::windows {

// One control's place; a layout lists them in the order in which the controls are moved.
struct Placed {
  int id = 0;
  ui::Rect rect{};
  bool operator==(const Placed&) const = default;
};
using Layout = std::vector<Placed>;

// How far a group box reaches beyond what it frames.
struct Margins {
  int side = 10;   // left and right
  int above = 20;  // room for the caption
  int below = 10;
};

// Builds a layout row by row. A left edge is round(W * left) and a top edge round(H * top); a
// right edge is round(W * width + left), and a bottom edge the top plus a whole number of pixels
// or round(H * height + top), so each edge is rounded once, halves away from zero. Rows may refer
// to controls placed before them.
class Placer {
 public:
  Placer(int width, int height) : w_(width), h_(height) {}

  // A control `height` pixels high.
  Placer& row(int id, double left, double top, double width, int height);
  // A control whose height is a share of the client area.
  Placer& box(int id, double left, double top, double width, double height);
  // A control `gap` pixels below the top of the control `above`.
  Placer& under(int id, double left, int above, int gap, double width, int height);
  // A group box around the control `inner`.
  Placer& frame(int id, int inner, Margins m = {});
  // A group box from the left of `left` and the top of `top` to the right of `right` and the
  // bottom of `bottom`.
  Placer& frame(int id, int left, int top, int right, int bottom, Margins m = {});

  const ui::Rect& at(int id) const;
  const Layout& layout() const { return placed_; }

 private:
  Placer& add(int id, ui::Rect rect);

  double w_;
  double h_;
  Layout placed_;
};

}  // namespace qorm::windows
