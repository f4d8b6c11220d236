// The block of the four model counts that heads every model window.
#pragma once

#include <array>
#include <vector>

#include "ui/document_window.h"
#include "windows/session.h"

namespace qorm::windows {

// The ids of a window's four count fields: basic, extended, linear, polynomial.
using CountFields = std::array<int, 4>;

// The four labels and then the four fields, each row 20 pixels below the one before, the first
// at `top`, the labels from `label_left` to `label_right`, the fields 4 pixels to their right
// and 40 wide.
std::vector<ui::Control> count_block(const CountFields& fields, int label_left, int label_right,
                                     int top);

// A window's controls: those created before the count block, the block, and those after it.
std::vector<ui::Control> with_counts(std::vector<ui::Control> before,
                                     const std::vector<ui::Control>& block,
                                     const std::vector<ui::Control>& after);

// The number of models of each kind into the four fields.
void write_model_counts(Session& s, ui::WindowId id, const CountFields& fields);

}  // namespace qorm::windows
