// The constraint and askables windows: their controls, what fills them, their frames.
#include "windows/constraint_window.h"

#include "windows/controls.h"
#include "windows/layouts.h"
#include "windows/list_helpers.h"
#include "windows/record_window.h"

namespace qorm::windows {
namespace {

using ui::Align;
using Constraints = FactTable<facts::constraint> store::Tables::*;

// The field with the number of constraints, and the list with the conditions of the constraint
// chosen.
constexpr int kCount = 10179;
constexpr int kConditions = 10180;

// One static control list serves both constraint windows, since the exact and the uncertain ones
// differ only in the table they read.
const std::vector<ui::Control>& constraint_controls() {
  static const std::vector<ui::Control> made{
      button(kClose, "&Closej", {142, 260, 243, 284}),
      button(kHelp, "&Help", {262, 260, 363, 284}),
      label(10178, "Constraint number", Align::Right, {19, 15, 125, 39}),
      field(kCount, {446, 15, 486, 39}, Align::Left),
      list(kConditions, {33, 69, 477, 229}),
      label(10181, "Number of constraints", Align::Right, {243, 15, 443, 39}),
      group(10182, " Mutually exclusive conditions ", {10, 45, 500, 246}),
      drop_down(kRecordNumbers, {128, 15, 200, 234}),
  };
  return made;
}

// The table is a template argument, a pointer to a member of store::Tables, so each base gets its
// own create/show pair that reads s.store.*table.
template <Constraints table>
bool create_constraints(Session& s, ui::WindowId id) {
  add_controls(s, id, constraint_controls());
  const FactTable<facts::constraint>& constraints = s.store.*table;
  // Unlike the model windows, an empty base returns false before any count is written, leaving
  // only the controls.
  if (constraints.empty()) return false;
  const facts::Ints numbers = record_numbers(constraints);
  fill_record_numbers(s, id, numbers);
  // The count field shows dlugosc_listy1 of the record-number list, not the table's size read
  // directly.
  s.port.set_text(id, kCount, std::to_string(dlugosc_listy1(numbers)));
  s.port.list_clear(id, kConditions);
  return true;
}

// First constraint with this number; an unknown number returns false and leaves the condition list
// unchanged.
template <Constraints table>
bool show_constraint(Session& s, ui::WindowId id, int number) {
  const facts::constraint* c =
      (s.store.*table).first([&](const facts::constraint& c) { return c.no == number; });
  if (c == nullptr) return false;
  fill_list(s, id, kConditions, c->conditions);
  return true;
}

// A variable template: one RecordWindow per table, instantiated by the two uses in
// win_przeglad_ograniczen_Create.
template <Constraints table>
const RecordWindow kConstraintWindow{
    .setup = {.title = "Inspection of constraints", .rect = {100, 80, 609, 378}, .maximized = true},
    .create = create_constraints<table>,
    .layout = constraint_window_layout,
    .show = show_constraint<table>,
};

constexpr int kNames = 10184;

// Without a caption fact it returns false before adding any control; without the names fact it
// returns false after adding them, leaving an empty list.
bool create_askables(Session& s, ui::WindowId id) {
  const facts::Str* caption = s.dialogs.dane_str.first();
  if (caption == nullptr) return false;
  // The names list is the only sorted list here (third argument true); the group takes its caption
  // from the fact.
  add_controls(
      s, id,
      {button(kClose, "&Close", {170, 247, 250, 271}), button(kHelp, "&Help", {280, 246, 360, 270}),
       list(kNames, {33, 37, 499, 216}, true), group(10185, caption->value, {10, 11, 520, 231})});
  const facts::StrList* names = s.dialogs.dane_lista_str.first();
  if (names == nullptr) return false;
  fill_list(s, id, kNames, names->items);
  return true;
}

// No show function: the askables window has no record numbers to choose from.
const RecordWindow kAskablesWindow{
    .setup = {.title = "Inspection of askables", .rect = {100, 80, 631, 363}, .maximized = true},
    .create = create_askables,
    .layout = askables_window_layout,
};

}  // namespace

// Any base other than Exact selects the uncertain constraint table.
ui::WindowId win_przeglad_ograniczen_Create(Session& s, ConstraintBase base) {
  return open_record_window(s, base == ConstraintBase::Exact
                                   ? kConstraintWindow<&store::Tables::constraint>
                                   : kConstraintWindow<&store::Tables::constraint_u>);
}

ui::WindowId win_przeg_war_arg_dopyt_Create(Session& s) {
  return open_record_window(s, kAskablesWindow);
}

}  // namespace qorm::windows
