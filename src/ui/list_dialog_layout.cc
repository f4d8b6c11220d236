// The list dialogs' layout: fixed proportions of the client area.
#include "ui/list_dialog_layout.h"

namespace qorm::ui {

ListDialogLayout list_dialog_layout(int width, int height) {
  const double w = width;
  const double h = height;
  return {place(0.0414 * w, 0.0375 * h, 0.9172 * w, 24),
          place(0.0414 * w, 0.1312 * h, 0.9172 * w, 0.7 * h),
          place(0.431 * w, 0.8875 * h, 0.138 * w, 24), place(0.0414 * w, 0.8875 * h, 70, 24)};
}

}  // namespace qorm::ui
