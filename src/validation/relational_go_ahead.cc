// The go-ahead check of relational models.
#include "validation/relational_go_ahead.h"

#include <unordered_map>
#include <vector>

#include "validation/model_names.h"
#include "validation/report_lines.h"
#include "validation/unload.h"

namespace qorm::validation {
namespace {

// For each condition, the number of the first rule of a group that has it among its
// conditions: groups in the order of their pending list, rules in table order.
using FirstRuleWith = std::unordered_map<std::string, int>;

// Counts each group's rules by their conclusion in the rule table, not by the numbers stored in
// its pending list, and skips groups with fewer than `minimum_rules`. emplace keeps an existing
// key, so a condition met again in a later rule or group keeps its first rule. With the tests'
// rules, group k (rules 1 and 2, conditions a, b and nh, c) gives a→1, b→1, nh→2, c→2.
template <class Groups>
FirstRuleWith rules_of_groups(Session& s, Groups& groups, std::size_t minimum_rules) {
  std::unordered_map<std::string, std::vector<const facts::rule*>> by_conclusion;
  // The pointers into the rule table are used only within this call. The returned map holds copies
  // of the condition strings and rule numbers, so it stays usable after the rule base is unloaded.
  s.store.rule.walk([&](const facts::rule& r) { by_conclusion[r.conclusion].push_back(&r); });
  FirstRuleWith first;
  groups.walk([&](const facts::pending_list& group) {
    const auto rules = by_conclusion.find(group.conclusion);
    if (rules == by_conclusion.end() || rules->second.size() < minimum_rules) return;
    for (const facts::rule* r : rules->second)
      for (const std::string& condition : r->conditions) first.emplace(condition, r->no);
  });
  return first;
}

FirstRuleWith cumulative_rules(Session& s) {
  // A cumulative group counts only with two or more rules. The single-rule group e of the tests is
  // skipped, so its condition h gives no entry.
  return rules_of_groups(s, s.store.lista_numerow_regul_kumulatywnych, 2);
}

FirstRuleWith disjunctive_rules(Session& s) {
  // Every disjunctive group counts, even one of a single rule.
  return rules_of_groups(s, s.store.lista_numerow_regul_dysjunktywnych, 1);
}

void write_report(Session& s, const std::string& conclusion, const std::string& no,
                  const std::string& rule_line) {
  // The final empty line ends the report with a blank line, both in the message window and in the
  // report text.
  write_report_lines(
      s, {"The conclusion: " + conclusion + " of the uncertain relational model " + no, rule_line,
          "Therefore the go-ahead condition for the uncertain relational model  " + no,
          "must be equal to  'No condition'.", "Enter 'Model Base', choose option",
          "'Model Base Editing' and correct the faulty model base.", ""});
}

// Reports model `number` when `first` names a rule with `conclusion` among its conditions.
bool test_cumulative(Session& s, const FirstRuleWith& first, int number,
                     const std::string& conclusion) {
  const auto found = first.find(conclusion);
  if (found == first.end()) return true;
  const std::string no = std::to_string(number);
  const std::string r = std::to_string(found->second);
  write_report(s, conclusion, no, "is a condition of the cumulative rule " + r);
  // The cumulative and disjunctive notes differ in wording (the colon or indent after 'The
  // conclusion', and which base is named), and the tests pin each text.
  s.port.note("Error", "The conclusion\n  " + conclusion + "\nof the uncertain relational model  " +
                           no + "\nis a condition of the cumulative rule  " + r +
                           ".\nTherefore the go-ahead condition for the uncertain relational "
                           "model " +
                           no + "\nmust be equal to  'No condition'." +
                           "\nEnter 'Uncertain Model Base', choose option " +
                           "\n'Model Base Editing' and correct the faulty model base.");
  unload_models_and_rules(s);
  return false;
}

bool test_disjunctive(Session& s, const FirstRuleWith& first, int number,
                      const std::string& conclusion) {
  const auto found = first.find(conclusion);
  if (found == first.end()) return true;
  const std::string no = std::to_string(number);
  const std::string r = std::to_string(found->second);
  write_report(s, conclusion, no, "is a condition of the disjunctive rule " + r);
  s.port.note("Error", "The conclusion: " + conclusion + "\nof the uncertain relational model  " +
                           no + "\nis a condition of the disjunctive rule  " + r +
                           ".\nTherefore the go-ahead condition for the uncertain relational "
                           "model " +
                           no + "\nmust be equal to  'No condition'." +
                           "\nEnter 'Model Base', choose option " +
                           "\n'Model Base Editing' and correct the faulty model base.");
  unload_models_and_rules(s);
  return false;
}

}  // namespace

bool warunek_dla_kumulatywnych(Session& s, int number, const std::string& conclusion) {
  // Each call rebuilds the map from the current tables.
  return test_cumulative(s, cumulative_rules(s), number, conclusion);
}

bool warunek_dla_dysjunktywnych(Session& s, int number, const std::string& conclusion) {
  return test_disjunctive(s, disjunctive_rules(s), number, conclusion);
}

void testuj_warunki_stosowania_modeli_relacyjnych(Session& s) {
  // Without a model base name record no model base is loaded, so nothing is checked.
  if (s.store.nazwa_mo.empty()) return;
  const FirstRuleWith cumulative = cumulative_rules(s);
  const FirstRuleWith disjunctive = disjunctive_rules(s);
  // Cumulative groups are tested first and the disjunctive ones only if that passes, so a model is
  // reported at most once. A conclusion c that is a condition of cumulative rule 2 and of
  // disjunctive rule 3 is reported for rule 2 only.
  const auto test = [&](int number, const std::string& go_ahead, const std::string& conclusion) {
    if (go_ahead == "No condition") return;
    if (test_cumulative(s, cumulative, number, conclusion))
      test_disjunctive(s, disjunctive, number, conclusion);
  };
  s.store.model_b.walk([&](const facts::model_b& m) {
    // Only models whose operation is a relation are relational; arithmetic basic models are
    // skipped.
    if (in_list(m.op, kBasicRelations)) test(m.no, m.go_ahead, m.result);
  });
  s.store.model_e.walk([&](const facts::model_e& m) {
    if (in_list(m.op, kIntervalRelations)) test(m.no, m.go_ahead, m.result);
  });
}

}  // namespace qorm::validation
