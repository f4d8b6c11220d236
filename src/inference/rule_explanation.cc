// Explanations of applied and skipped rules, and the listings of exclusive conditions.
#include "inference/rule_explanation.h"

#include "inference/explanation_output.h"
#include "inference/listings.h"
#include "store/report.h"

namespace qorm::inference {
namespace {

using inference::add_dialog_lines;
using inference::write_line;

// Returns the first rule whose number and display semaphore both match, or null when there is
// none.
const facts::rule* find_rule(Session& s, int rule_no, int semaphore) {
  return s.store.rule.first(
      [&](const facts::rule& r) { return r.no == rule_no && r.semaphore == semaphore; });
}

}  // namespace

bool wyjasnienie_regula(Session& s, int rule_no, const std::string& k,
                        const facts::Strings& conditions, double cf) {
  // A rule of semaphore 1 is copied out of the table and explained from that copy, whatever its
  // conclusion.
  if (const facts::rule* shown = find_rule(s, rule_no, 1)) {
    const facts::rule r = *shown;
    return wyjasnienie_regula(s, r, k, conditions, cf);
  }
  // Otherwise the call succeeds only for a rule of this number with semaphore 0 and conclusion k.
  // A rule of any other semaphore, or no rule at all, fails without writing anything.
  return s.store.rule.contains([&](const facts::rule& r) {
    return r.no == rule_no && r.conclusion == k && r.semaphore == 0;
  });
}

bool wyjasnienie_regula(Session& s, const facts::rule& r, const std::string& k,
                        const facts::Strings& conditions, double cf) {
  // Semaphore 0 succeeds silently only when k is the rule's own conclusion. Asking for the negated
  // goal, such as "nfever" for a rule concluding "fever", therefore fails.
  if (r.semaphore == 0) return r.conclusion == k;
  if (r.semaphore != 1) return false;
  const std::string conclusion = r.conclusion;
  const std::string rule_cf = r.cf;
  const int rule_no = r.no;
  const std::string number = std::to_string(rule_no);
  // The dialog lines are cleared first, so the step dialog shows only this explanation and no
  // lines left from earlier.
  s.dialogs.dane_str.clear();
  // The report and the dialog get matching texts, written separately. The report line has two
  // spaces after "Rule", while the dialog line has one.
  write_line(s, {"Rule  ", rule_no, " is resolved. ", "The rule states:"});
  write_line(s, {"If"});
  add_dialog_lines(s, {"Rule " + number + " is resolved. The rule states:", "If"});
  // The conditions are listed on a single report line, which piszcr ends. With no conditions this
  // leaves an empty line after "If".
  inference::pokazanie_listy_warunkow(s, conditions);
  store::piszcr(s);
  write_line(s, {"then with CF = ", rule_cf});
  add_dialog_lines(s, {"then with CF = " + rule_cf});
  write_line(s, {"    ", conclusion});
  add_dialog_lines(s, {"    " + conclusion});
  write_line(s, {"It follows:"});
  // k is shown with the contribution passed in, which is not computed here. In the dialog, cf goes
  // through real_text, so 0.48 gives "fever(0.48)" and 1.0 gives "nfever(1)".
  write_line(s, {"    ", k, "(", cf, ")"});
  store::piszcr(s);
  add_dialog_lines(s, {"It follows:", "    " + k + "(" + store::real_text(cf) + ")"});
  // The heading is set only after every line is added, and just before the dialog is shown.
  inference::set_heading(s, "Rule explanation");
  inference::show_step_dialog(s);
  return true;
}

bool wyjasnienie_regula_dysjunktywna_pomijana(Session& s, int rule_no, double condition_cf) {
  // As in wyjasnienie_regula, a rule of semaphore 1 is copied out and explained from the copy.
  if (const facts::rule* shown = find_rule(s, rule_no, 1)) {
    const facts::rule r = *shown;
    return wyjasnienie_regula_dysjunktywna_pomijana(s, r, condition_cf);
  }
  // Unlike wyjasnienie_regula, no conclusion is compared here: any rule of this number with
  // semaphore 0 succeeds silently.
  return find_rule(s, rule_no, 0) != nullptr;
}

bool wyjasnienie_regula_dysjunktywna_pomijana(Session& s, const facts::rule& r,
                                              double condition_cf) {
  // Semaphore 1 reports the skipped rule, semaphore 0 succeeds silently, and any other value
  // fails.
  if (r.semaphore != 1) return r.semaphore == 0;
  const std::string rule_cf = r.cf;
  // The condition CF is formatted by real_text, so 0.0 is written as "0".
  const std::string condition = store::real_text(condition_cf);
  const std::string number = std::to_string(r.no);
  write_line(s, {"Disjunctive rule ", r.no, " is tested. "});
  write_line(s, {"Because its list of conditions has a negative CF equal ", condition, ","});
  write_line(s, {"and the rule has a negative CF equal ", rule_cf});
  write_line(s, {"the rule will not be accounted for in subsequent chaining."});
  store::piszcr(s);
  // The note repeats the four report lines in one text, with three spaces before each value.
  s.port.note("Attention!", "Disjunctive rule " + number +
                                " is tested. \nBecause its list of conditions has a negative CF "
                                "equal   " +
                                condition + "\nand the rule has a negative CF equal   " + rule_cf +
                                "\nthe rule will not be accounted for in subsequent chaining.");
  return true;
}

// Each condition goes to both a report line and a dialog line. An empty list writes nothing.
void pokazanie_listy_warunkow_wyklu(Session& s, const facts::Strings& conditions) {
  for (const std::string& c : conditions) {
    write_line(s, {"    ", c});
    add_dialog_lines(s, {"    " + c});
  }
}

void pokazanie_listy_warunkow_nieukonkretnionych(Session& s, const facts::Strings& conditions) {
  // These conditions go to the dialog lines only, and never to the report.
  for (const std::string& c : conditions) add_dialog_lines(s, {"    " + c});
}

}  // namespace qorm::inference
