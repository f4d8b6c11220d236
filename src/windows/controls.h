// The controls of the record windows, by kind, with the attributes each kind has there.
#pragma once

#include <string>

#include "ui/document_window.h"

namespace qorm::windows {

// A push button; "&Close" (id 1) is the default button.
ui::Control button(int id, const std::string& caption, ui::Rect rect);
ui::Control label(int id, const std::string& caption, ui::Align align, ui::Rect rect);
// A bordered, read-only field that scrolls horizontally, empty at first.
ui::Control field(int id, ui::Rect rect, ui::Align align = ui::Align::Centre);
// A bordered list box with a vertical scroll bar.
ui::Control list(int id, ui::Rect rect, bool sorted = false);
// A drop-down list of record numbers, not sorted.
ui::Control drop_down(int id, ui::Rect rect);
ui::Control group(int id, const std::string& caption, ui::Rect rect);

}  // namespace qorm::windows
