// The resultant of a goal's complete group of rules: reported, shown, recorded and returned.
#include "backward/group_resultants.h"

#include "backward/goal.h"
#include "inference/cf_store.h"
#include "inference/chaining_state.h"
#include "inference/combination.h"
#include "inference/explanation_output.h"
#include "inference/group_resultant.h"
#include "store/lists.h"
#include "store/report.h"

namespace qorm::backward {
namespace {

using inference::write_line;

// A group counts as complete only when the first entry listed under its key exists and has no rule
// numbers left, so a key that was never listed is not complete.
bool group_complete(const store::PendingLists& lists, const std::string& k) {
  const facts::pending_list* entry = lists.first_with(k);
  return entry != nullptr && entry->rule_numbers.empty();
}

// The CF is indented under its goal and formatted by real_text, which matches the last line
// written to the report, for example "    X(0.71)".
std::string cf_line(const std::string& goal, double cf) {
  return "    " + goal + "(" + store::real_text(cf) + ")";
}

// The texts in which the disjunctive resultants differ.
struct DisjunctiveTexts {
  // The first and third report lines, which tell whether the resultant belongs to the goal's own
  // group or to its negation's group.
  const char* report_first;
  const char* report_third;
};
constexpr DisjunctiveTexts kOfGroup{"From all disjunctive rules for ", "follows:  "};
constexpr DisjunctiveTexts kOfNegation{"From all disjunctive rules for hypothesis ", "follows: "};

// Writes four report lines, then calls piszcr, then shows the same statement in a dialog; a double
// space in the dialog's first line marks contributions of mixed signs.
void report_disjunctive(Session& s, const std::string& goal, double cf,
                        const DisjunctiveTexts& texts, bool one_sign) {
  write_line(s, {texts.report_first});
  write_line(s, {"    ", goal});
  write_line(s, {texts.report_third});
  write_line(s, {"    ", goal, "(", cf, ")"});
  store::piszcr(s);
  inference::show_lines(s,
                        {one_sign ? "From all disjunctive rules for hypothesis: "
                                  : "From all disjunctive rules  for hypothesis: ",
                         "    " + goal, "follows:  ", cf_line(goal, cf)},
                        "Overall certainty factor for disjunctive rules");
}

}  // namespace

Outcome resultant_of_cumulative_group(Session& s, const std::string& goal) {
  const std::string x = positive_form(goal);
  // The cumulative group is keyed by the positive form, so "nX" is looked up under X; a goal that
  // has disjunctive rules, or that already has a recorded resultant, is left to later clauses, so
  // a second call gives Next.
  if (!group_complete(s.store.lista_numerow_regul_kumulatywnych, x) ||
      s.store.disjunctive_rule.first_with(x) != nullptr || inference::resultant(s, goal))
    return next_clause();
  const double p = inference::dodatnie_cf(s, goal);
  const double n = inference::ujemne_cf(s, goal);
  // The contradiction case holds only for exactly p = 1 and n = -1; it, or a negated goal, gives
  // the heading with the double space, and the CF then combines to 0.
  const bool contradiction = p * n == -1.0;
  const double cf = inference::cumulative_resultant(p, n);
  write_line(s, {"From all cumulative rules (from a single rule) for hypothesis "});
  write_line(s, {"    ", goal});
  write_line(s, {"follows: "});
  write_line(s, {"    ", goal, "(", cf, ")"});
  store::piszcr(s);
  s.dialogs.tytul.clear();
  s.dialogs.dane_str.clear();
  inference::show_lines(s,
                        {"From all cumulative rules (from a single rule) for hypothesis  ",
                         "    " + goal, "follows: ", cf_line(goal, cf)},
                        !is_negated(goal) && !contradiction
                            ? "Overall certainty factor for cumulative rules (for a single rule)"
                            : "Overall certainty factor for cumulative rules  (for a single rule)");
  // If recording the resultant fails, the clause gives way to the next one instead of answering.
  if (!inference::pamietaj_wniosek_wypadkowy(s, goal, cf)) return next_clause();
  return answer(cf);
}

Outcome resultant_of_disjunctive_group(Session& s, const std::string& goal) {
  // Only the goal's own group under its exact name applies here; a negated goal's group is handled
  // by resultant_of_negated_disjunctive_group.
  if (s.store.disjunctive_rule.first_with(goal) == nullptr ||
      !group_complete(s.store.lista_numerow_regul_dysjunktywnych, goal))
    return next_clause();
  // The sign check runs before the combination, because it decides both the dialog text and
  // whether the negation is recorded too.
  const bool one_sign = inference::jednakowe_znaki(s, goal);
  const std::optional<double> cf = inference::complete_disjunctive_resultant(s, goal);
  // Without a combined CF nothing is reported or recorded.
  if (!cf) return next_clause();
  report_disjunctive(s, goal, *cf, kOfGroup, one_sign);
  // The second record, of the negation, moves both rows to the end of the table.
  if (!inference::pamietaj_wniosek_wypadkowy(s, goal, *cf) ||
      (one_sign && !inference::pamietaj_wniosek_wypadkowy(s, store::negacja(goal), 0.0 - *cf)))
    return next_clause();
  return answer(*cf);
}

Outcome resultant_of_negated_disjunctive_group(Session& s, const std::string& goal) {
  const std::string k = store::negacja(goal);
  // The group is looked up under the negation of the goal, so for "nX" it is the group of X.
  if (s.store.disjunctive_rule.first_with(k) == nullptr ||
      !group_complete(s.store.lista_numerow_regul_dysjunktywnych, k))
    return next_clause();
  const bool one_sign = inference::jednakowe_znaki(s, goal);
  const std::optional<double> cf = inference::complete_disjunctive_resultant_of_negation(s, goal);
  if (!cf) return next_clause();
  report_disjunctive(s, goal, *cf, kOfNegation, one_sign);
  // Unlike the goal's own group, both the goal and its negation are recorded here whatever the
  // signs are, the negation with the mirrored CF.
  if (!inference::pamietaj_wniosek_wypadkowy(s, goal, *cf) ||
      !inference::pamietaj_wniosek_wypadkowy(s, k, 0.0 - *cf))
    return next_clause();
  return answer(*cf);
}

}  // namespace qorm::backward
