// The advice text dialog's layout: fixed proportions of the client area.
#include "ui/advice_dialog_layout.h"

namespace qorm::ui {

AdviceDialogLayout advice_dialog_layout(int width, int height) {
  const double w = width;
  const double h = height;
  return {place(w * 0.0414, h * 0.0375, w * 0.9172, 24),
          place(w * 0.0414, h * 0.1312, w * 0.9172, h * 0.7000000000000001),
          place(w * 0.43100000000000005, h * 0.8875, w * 0.138, 24)};
}

}  // namespace qorm::ui
