// The layout of the dialog that shows an advice text: where each control goes for a given
// client area.
#pragma once

#include "ui/rect.h"

namespace qorm::ui {

struct AdviceDialogLayout {
  Rect heading;  // the one-line field "Expert advice:" (10026)
  Rect text;     // the multi-line field of the advice text (10027)
  Rect confirm;  // "&Continue" (1)
};

// The controls for a client area of `width` by `height` pixels, placed as `place` does.
AdviceDialogLayout advice_dialog_layout(int width, int height);

}  // namespace qorm::ui
