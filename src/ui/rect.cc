// Placing a control: one rounding for each edge.
#include "ui/rect.h"

#include <cmath>

namespace qorm::ui {
namespace {

int rounded(double x) { return static_cast<int>(std::round(x)); }

}  // namespace

Rect place(double left, double top, double width, double height) {
  Rect r;
  r.left = rounded(left);
  r.top = rounded(top);
  r.right = rounded(r.left + width);
  r.bottom = rounded(r.top + height);
  return r;
}

}  // namespace qorm::ui
