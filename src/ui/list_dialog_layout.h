// The layout of the list dialogs (the step dialog "Chaining", "Pick a fact", "Pick facts"):
// where each control goes for a given client area.
#pragma once

#include "ui/rect.h"

namespace qorm::ui {

struct ListDialogLayout {
  Rect heading;  // the read-only field above the list (10027)
  Rect list;     // the list box (10032)
  Rect confirm;  // "&Continue" (1)
  Rect end;      // "End" (2)
};

// The controls for a client area of `width` by `height` pixels, placed as `place` does.
ListDialogLayout list_dialog_layout(int width, int height);

}  // namespace qorm::ui
