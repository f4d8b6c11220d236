// The count block of the model windows.
#include "windows/model_counts.h"

#include "windows/controls.h"

namespace qorm::windows {

// The label ids are always 10187 to 10190, whatever the field ids, so every model window shares
// them. For example, with top 22 and label_right 514 the rows start at 22, 42, 62 and 82, each 18
// high, and the fields run from 518 to 558.
std::vector<ui::Control> count_block(const CountFields& fields, int label_left, int label_right,
                                     int top) {
  static const char* const captions[4] = {"Number of basic models", "Number of extended models",
                                          "Number of linear models", "Number of polynomial models"};
  std::vector<ui::Control> block;
  for (int i = 0; i < 4; ++i)
    block.push_back(label(10187 + i, captions[i], ui::Align::Right,
                          {label_left, top + 20 * i, label_right, top + 20 * i + 18}));
  for (int i = 0; i < 4; ++i)
    block.push_back(
        field(fields[i], {label_right + 4, top + 20 * i, label_right + 44, top + 20 * i + 18}));
  return block;
}

// `before` is taken by value and extended in place, which keeps the creation order: before, then
// block, then after.
std::vector<ui::Control> with_counts(std::vector<ui::Control> before,
                                     const std::vector<ui::Control>& block,
                                     const std::vector<ui::Control>& after) {
  before.insert(before.end(), block.begin(), block.end());
  before.insert(before.end(), after.begin(), after.end());
  return before;
}

// The sizes are written in CountFields order (basic, extended, linear, polynomial), each as
// decimal text.
void write_model_counts(Session& s, ui::WindowId id, const CountFields& fields) {
  const std::size_t counts[4] = {s.store.model_b.size(), s.store.model_e.size(),
                                 s.store.model_lin.size(), s.store.model_poly.size()};
  for (int i = 0; i < 4; ++i) s.port.set_text(id, fields[i], std::to_string(counts[i]));
}

}  // namespace qorm::windows
