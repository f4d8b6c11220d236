// The rule window: its controls, what fills them and its place in the record-window frame.
#include "windows/rule_window.h"

#include "windows/controls.h"
#include "windows/layouts.h"
#include "windows/list_helpers.h"
#include "windows/record_window.h"

namespace qorm::windows {
namespace {

// These are the only controls that create and show write to; the labels and the group keep the
// text they were created with.
constexpr int kCount = 10253;
constexpr int kConclusion = 10255;
constexpr int kConditions = 10256;

const std::vector<ui::Control>& controls() {
  using ui::Align;
  // The list is built on the first call and shared by every rule window opened afterwards.
  static const std::vector<ui::Control> made{
      button(kClose, "&Close", {157, 266, 258, 290}),
      button(kHelp, "&Help", {278, 266, 379, 290}),
      label(10251, "Rule number", Align::Right, {15, 16, 87, 40}),
      label(10252, "Overall number of rules", Align::Right, {281, 16, 452, 40}),
      field(kCount, {455, 16, 504, 40}),
      label(10254, "Rule conclusion", Align::Centre, {14, 42, 140, 66}),
      field(kConclusion, {143, 42, 504, 66}),
      list(kConditions, {31, 87, 497, 247}),
      group(10257, " List of conditions ", {15, 68, 512, 255}),
      drop_down(kRecordNumbers, {89, 16, 169, 249}),
  };
  return made;
}

bool create(Session& s, ui::WindowId id) {
  // Controls are added before the empty-base check, so a window over an empty base keeps its bare
  // controls when create fails.
  add_controls(s, id, controls());
  if (s.store.rule.empty()) return false;
  const facts::Ints numbers = record_numbers(s.store.rule);
  // The count is the length of the number list with repeats kept, so it counts rules, not distinct
  // numbers. Example: 7, 2, 7, 5 gives 4.
  s.port.set_text(id, kCount, std::to_string(dlugosc_listy1(numbers)));
  fill_record_numbers(s, id, numbers);
  // Both are emptied at creation, so nothing shows until a number is chosen.
  s.port.set_text(id, kConclusion, "");
  s.port.list_clear(id, kConditions);
  return true;
}

bool show(Session& s, ui::WindowId id, int number) {
  // The first rule with the number wins; later rules sharing that number are never shown.
  const facts::rule* r = s.store.rule.first([&](const facts::rule& r) { return r.no == number; });
  // Returning before any write leaves the rule shown before in place.
  if (r == nullptr) return false;
  s.port.set_text(id, kConclusion, r->conclusion);
  fill_list(s, id, kConditions, r->conditions);
  return true;
}

// The window opens maximized, so the layout is asked for at the task window's full client size.
const RecordWindow kRuleWindow{
    .setup = {.title = "Inspection of rules", .rect = {100, 80, 625, 382}, .maximized = true},
    .create = create,
    .layout = rule_window_layout,
    .show = show,
};

}  // namespace

// Every call opens another rule window, and earlier ones stay open.
ui::WindowId win_przeglad_regul_Create(Session& s) { return open_record_window(s, kRuleWindow); }

}  // namespace qorm::windows
