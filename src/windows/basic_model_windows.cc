// The basic-model and extended-model windows: their controls, what fills them, their frames.
#include "windows/controls.h"
#include "windows/layouts.h"
#include "windows/model_counts.h"
#include "windows/model_windows.h"
#include "windows/record_window.h"

namespace qorm::windows {
namespace {

using ui::Align;

// Basic models.
constexpr CountFields kBasicCounts{10220, 10221, 10222, 10223};
// The six value fields of a basic model, cleared together when the window opens; they are in id
// order, not row order (10215 sits on the operation row, 10217 on the result row).
constexpr int kBasicFields[] = {10214, 10215, 10216, 10217, 10218, 10219};

// Built on the first call only, as a function-local static, and the same vector is passed to every
// basic window opened afterwards; each field sits on the row of the label with the same top
// coordinate, e.g. field 10218 at y 158 beside "Argument 1".
const std::vector<ui::Control>& basic_controls() {
  static const std::vector<ui::Control> made = with_counts(
      {
          button(kClose, "&Close", {173, 278, 264, 302}),
          button(kHelp, "&Help", {324, 278, 415, 302}),
          label(10186, "BASIC MODELS", Align::Centre, {72, 34, 216, 54}),
          label(10196, "Model number", Align::Right, {28, 82, 178, 102}),
          label(10197, "Go-ahead condition", Align::Right, {28, 107, 178, 127}),
          label(10198, "Result/Conclusion", Align::Right, {28, 132, 178, 152}),
          label(10210, "Argument 1", Align::Right, {28, 158, 178, 178}),
          label(10211, "Operation/Relation", Align::Right, {28, 184, 178, 204}),
          label(10212, "Argument 2", Align::Right, {28, 210, 178, 230}),
          label(10213, "Display semaphor", Align::Right, {28, 236, 178, 256}),
          field(10214, {182, 107, 558, 127}),
          field(10215, {182, 184, 248, 204}),
          field(10216, {182, 236, 222, 256}),
          field(10217, {182, 132, 558, 152}),
          field(10218, {182, 158, 558, 178}),
          field(10219, {182, 210, 558, 230}),
      },
      count_block(kBasicCounts, 308, 514, 18),
      {
          group(10224, "", {13, 8, 575, 264}),
          drop_down(kRecordNumbers, {182, 82, 239, 261}),
      });
  return made;
}

// The controls and counts are written before the emptiness check, so a window over an empty
// basic-model table still shows its counts; it then returns false with no record numbers.
// Otherwise the drop-down gets the model numbers and every value field starts empty until a number
// is chosen.
bool create_basic(Session& s, ui::WindowId id) {
  add_controls(s, id, basic_controls());
  write_model_counts(s, id, kBasicCounts);
  if (s.store.model_b.empty()) return false;
  fill_record_numbers(s, id, record_numbers(s.store.model_b));
  for (int field : kBasicFields) s.port.set_text(id, field, "");
  return true;
}

// Takes the first basic model whose number matches, so with duplicate numbers only the first is
// ever shown; an unknown number returns false and leaves the fields as they were.
bool show_basic(Session& s, ui::WindowId id, int number) {
  const facts::model_b* m =
      s.store.model_b.first([&](const facts::model_b& m) { return m.no == number; });
  if (m == nullptr) return false;
  s.port.set_text(id, 10214, m->go_ahead);
  s.port.set_text(id, 10217, m->result);
  s.port.set_text(id, 10218, m->arg1);
  s.port.set_text(id, 10215, m->op);
  s.port.set_text(id, 10219, m->arg2);
  // The semaphore is a number and is shown as its decimal text, e.g. 1 becomes "1".
  s.port.set_text(id, 10216, std::to_string(m->semaphore));
  return true;
}

// This one window shows at its rectangle, with a maximize box, until its first size event.
const RecordWindow kBasicWindow{
    .setup = {.title = "Inspection of basic models", .rect = {100, 80, 689, 396}},
    .create = create_basic,
    .layout = basic_model_window_layout,
    .show = show_basic,
};

// Extended models.
constexpr CountFields kExtendedCounts{10225, 10226, 10227, 10228};
// The list box that holds an extended model's arguments, one entry per argument, inside the group
// " List of arguments ".
constexpr int kArguments = 10234;

// Unlike the basic window, the arguments are not fixed fields but one list, since an extended
// model carries a list of them; the title, buttons and count block come first, the model-number
// label after the block.
const std::vector<ui::Control>& extended_controls() {
  static const std::vector<ui::Control> made = with_counts(
      {
          button(kClose, "&Close", {169, 284, 259, 308}),
          button(kHelp, "&Help", {321, 284, 411, 308}),
          label(10186, "EXTENDED MODEL", Align::Centre, {66, 33, 210, 53}),
      },
      count_block(kExtendedCounts, 302, 508, 17),
      {
          label(10196, "Model number", Align::Right, {16, 77, 166, 97}),
          label(10197, "Go-ahead condition", Align::Right, {16, 99, 166, 119}),
          field(10229, {170, 99, 553, 119}),
          field(10230, {170, 121, 553, 141}),
          label(10231, "Result/Conclusion", Align::Right, {16, 121, 166, 141}),
          field(10232, {170, 143, 210, 163}),
          label(10233, "Operation/Relation", Align::Right, {16, 143, 166, 163}),
          list(kArguments, {31, 180, 541, 240}),
          label(10213, "Display semaphor", Align::Right, {16, 251, 166, 271}),
          field(10235, {170, 251, 210, 271}),
          group(10236, " List of arguments ", {19, 163, 555, 246}),
          group(10237, "", {7, 7, 575, 275}),
          drop_down(kRecordNumbers, {170, 77, 232, 249}),
      });
  return made;
}

// Same steps as create_basic, for extended models: counts first, false on an empty table, then the
// three text fields, the argument list and the semaphore field start empty.
bool create_extended(Session& s, ui::WindowId id) {
  add_controls(s, id, extended_controls());
  write_model_counts(s, id, kExtendedCounts);
  if (s.store.model_e.empty()) return false;
  fill_record_numbers(s, id, record_numbers(s.store.model_e));
  for (int field : {10229, 10230, 10232}) s.port.set_text(id, field, "");
  s.port.list_clear(id, kArguments);
  s.port.set_text(id, 10235, "");
  return true;
}

// First extended model with this number; fill_list puts its arguments into the list, and the other
// values are set as text.
bool show_extended(Session& s, ui::WindowId id, int number) {
  const facts::model_e* m =
      s.store.model_e.first([&](const facts::model_e& m) { return m.no == number; });
  if (m == nullptr) return false;
  s.port.set_text(id, 10229, m->go_ahead);
  s.port.set_text(id, 10230, m->result);
  s.port.set_text(id, 10232, m->op);
  fill_list(s, id, kArguments, m->args);
  s.port.set_text(id, 10235, std::to_string(m->semaphore));
  return true;
}

// Unlike the basic window, this frame asks to open maximized.
const RecordWindow kExtendedWindow{
    .setup = {.title = "Inspection of extended models",
              .rect = {100, 80, 684, 400},
              .maximized = true},
    .create = create_extended,
    .layout = extended_model_window_layout,
    .show = show_extended,
};

}  // namespace

ui::WindowId win_przeglad_modeli_elementarnych_Create(Session& s) {
  return open_record_window(s, kBasicWindow);
}

ui::WindowId win_przeglad_modeli_rozwinietych_Create(Session& s) {
  return open_record_window(s, kExtendedWindow);
}

}  // namespace qorm::windows
