// The listings of the declared facts and m_facts when a consultation starts.
#include "inference/declared_fact_listings.h"

#include "inference/chaining_state.h"
#include "inference/exclusion_clash.h"
#include "inference/explanation_output.h"
#include "inference/listings.h"
#include "store/report.h"

namespace qorm::inference {
namespace {

// Any blad_wykluczajacych row valued "YES" counts as a clash.
bool clash_flagged(const Session& s) {
  return s.inference.blad_wykluczajacych.contains(
      [](const facts::Str& f) { return f.value == "YES"; });
}

void start_listing(Session& s, const std::string& heading) {
  // Both dialog buffers are emptied so the step dialog shows only this listing's heading and
  // lines.
  s.dialogs.dane_str.clear();
  s.dialogs.tytul.clear();
  inference::add_heading(s, heading);
}

// Each declared (name, CF text) that passes its clash test, as "    name(text)".
template <class Declared, class Test>
void list_declared(Session& s, FactTable<Declared>& declared, Test test) {
  declared.walk([&](const Declared& f) {
    // The flag is checked before each test, so once it is set every later row is skipped untested;
    // a row failing its test is not listed.
    if (clash_flagged(s) || !test(s, f.name, f.cf)) return;
    inference::write_line(s, {"    ", f.name, "(", f.cf, ")"});
    // Each listed row goes both to the report pane and to the step dialog.
    inference::add_dialog_lines(s, {"    " + f.name + "(" + f.cf + ")"});
  });
}

}  // namespace

bool przedstawienie_faktow_pierwotnych(Session& s) {
  if (s.store.fact.empty()) return true;
  inference::write_line(s, {"The rule base contains following facts:"});
  start_listing(s, "The rule base contains following facts:");
  list_declared(s, s.store.fact, testuj_wykluczajace);
  // Returning here keeps the step dialog from opening after a clash.
  if (clash_flagged(s)) return false;
  inference::show_step_dialog(s);
  return true;
}

void przedstawienie_m_faktow_pierwotnych(Session& s) {
  if (s.store.m_fact.empty()) return;
  // Puts a blank pane line ahead of the heading, which the tests expect at the start.
  store::piszcr(s);
  inference::write_line(s, {"The model base contains following m_facts:"});
  start_listing(s, "The model base contains following m_facts");
  list_declared(s, s.store.m_fact, testuj_m_wykluczajace);
  inference::add_dialog_lines(s, {"  "});
  store::piszcr(s);
  // Opens without checking the flag; list_declared_data checks it only afterward.
  inference::show_step_dialog(s);
}

bool list_declared_data(Session& s) {
  // The facts are listed only when declared, and their failure returns before any m_facts are
  // listed.
  if (jest_fakt(s) && !przedstawienie_faktow_pierwotnych(s)) return false;
  if (jest_m_fakt(s)) {
    przedstawienie_m_faktow_pierwotnych(s);
    if (clash_flagged(s)) return false;
  }
  // Known argument values are listed without any clash check.
  if (jest_argument_znany(s)) przedstawienie_zmiennych_pierwotnych(s);
  return true;
}

}  // namespace qorm::inference
