// The layouts of the record windows: the control rectangles each window's size event sets, for a
// client area of `width` by `height` pixels, in the order the controls are moved.
#pragma once

#include "windows/layout.h"

namespace qorm::windows {

Layout rule_window_layout(int width, int height);
Layout basic_model_window_layout(int width, int height);
Layout extended_model_window_layout(int width, int height);
Layout linear_model_window_layout(int width, int height);
Layout polynomial_model_window_layout(int width, int height);
Layout constraint_window_layout(int width, int height);
Layout askables_window_layout(int width, int height);

}  // namespace qorm::windows
