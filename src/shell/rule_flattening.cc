// The rule-flattening command: the pick list, the dialog and the display of each version.
#include "shell/rule_flattening.h"

#include <string>

#include "dialogs/flattening_dialog.h"
#include "store/fact_file.h"
#include "store/lists.h"
#include "store/number_syntax.h"
#include "store/report.h"
#include "verification/flattenings.h"
#include "verification/test_stops.h"

namespace qorm::shell {
namespace {

bool externally_inconsistent(const Session& s) {
  return s.verification.sprzecznosc_1z.contains(
      [](const facts::Str& f) { return f.value == "YES"; });
}

void no_more_flattened_rules(Session& s) {
  s.dialogs.tok.clear();
  s.port.note("Attention!", "There are no more flattened rules!");
}

// Shows the versions of the rule at `position`; false when the user answered No.
bool show_versions(Session& s, std::size_t position, verification::WorkBudget& budget) {
  const verification::RuleIndex& index = verification::current_index(s);
  const verification::IndexedRule& rule = index.rules[position];
  const std::string number = std::to_string(rule.no);
  const std::string& conclusion = index.text(rule.conclusion);
  bool declined = false;
  const verification::FlatteningEnd end =
      verification::flatten_rule(s, position, budget, [&](const verification::Flattening& f) {
        const std::string askable = *store::value_text(verification::texts(index, f.flat));
        const std::string used = *store::value_text(verification::rules_used(f.used));
        s.port.pane_write(number + " " + conclusion + " " + askable + " " + used + "\n");
        declined = s.port.ask(
                       "Flattened rule: Nr, Conclusion, List of askable conditions, Rules "
                       "used for flattening",
                       number + ". " + conclusion + " " + askable + " " + used +
                           "\n\nDo you wish to see the next flattened rule?",
                       {"Yes", "No"}) != 1;
        return declined;
      });
  if (end == verification::FlatteningEnd::kCut) verification::report_unflattenable_rule(s, rule.no);
  if (end == verification::FlatteningEnd::kOverBudget)
    verification::report_stopped(s, "The flattening of rule " + number);
  return !declined;
}

}  // namespace

std::optional<facts::Strings> tryb_splaszczenia_1(Session& s) {
  if (externally_inconsistent(s)) return std::nullopt;
  facts::Strings lines;
  s.store.rule.walk(
      [&](const facts::rule& r) { lines.push_back(std::to_string(r.no) + "  " + r.conclusion); });
  return store::sortuj(store::redukuj(lines));
}

void dalej(Session& s) {
  const facts::Str* tok = s.dialogs.tok.first();
  const std::optional<int> number =
      tok == nullptr ? std::nullopt : store::integer_from_text(tok->value);
  if (!number) return no_more_flattened_rules(s);
  store::pisz(s, "Results of flattening rule");
  store::pisz(s, " ");
  store::pisz(s, tok->value);
  store::pisz(s, ":");
  store::piszcr(s);
  store::piszcr(s);
  const verification::RuleIndex& index = verification::current_index(s);
  verification::WorkBudget budget;
  for (std::size_t position = 0; position < index.rules.size(); ++position) {
    if (index.rules[position].no != *number) continue;
    store::pisz(s, "Nr");
    store::pisz(s, "  ");
    store::pisz(s, "Conclusion");
    store::pisz(s, "     ");
    store::pisz(s, "List of askable conditions");
    store::pisz(s, "          ");
    store::pisz(s, "Rules used for flattening");
    store::piszcr(s);
    store::piszcr(s);
    if (!show_versions(s, position, budget)) {
      s.dialogs.tok.clear();
      return;
    }
    if (budget.spent()) break;
  }
  no_more_flattened_rules(s);
}

bool flattening_a_chosen_rule(Session& s) {
  const std::optional<facts::Strings> lines = tryb_splaszczenia_1(s);
  if (!lines) return false;
  dialogs::dlg_wybor_reguly_do_splaszczenia_Create(s, *lines);
  dalej(s);
  return true;
}

}  // namespace qorm::shell
