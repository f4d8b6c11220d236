// The list dialogs' layout: fixed proportions of the client area.
#include "ui/list_dialog_layout.h"

#include <cmath>

namespace qorm::ui {
namespace {

int rounded(double x) { return static_cast<int>(std::round(x)); }

// A control whose left and top are proportions of the client area, and whose width and height
// are either proportions (added to the rounded left and top before rounding) or pixels.
Rect place(double left, double top, double width, double height) {
  Rect r;
  r.left = rounded(left);
  r.top = rounded(top);
  r.right = rounded(r.left + width);
  r.bottom = rounded(r.top + height);
  return r;
}

}  // namespace

ListDialogLayout list_dialog_layout(int width, int height) {
  const double w = width;
  const double h = height;
  return {place(0.0414 * w, 0.0375 * h, 0.9172 * w, 24),
          place(0.0414 * w, 0.1312 * h, 0.9172 * w, 0.7 * h),
          place(0.431 * w, 0.8875 * h, 0.138 * w, 24), place(0.0414 * w, 0.8875 * h, 70, 24)};
}

}  // namespace qorm::ui
