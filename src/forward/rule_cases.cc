// Cases 1 to 3 of the cycle: firing a cumulative rule, firing a disjunctive rule, skipping a
// disjunctive rule whose conditions and CF are both not above 0.
#include "forward/rule_cases.h"

#include <vector>

#include "forward/agenda.h"
#include "forward/conditions.h"
#include "forward/rule_state.h"
#include "inference/combination.h"
#include "inference/fact_listings.h"
#include "inference/rule_cf.h"
#include "inference/rule_explanation.h"
#include "store/real_reading.h"

namespace qorm::forward {
namespace {

// The guards every rule case shares; a rule that fails them leaves the candidates of `c`, or of
// every case once its group is complete.
bool still_pending(Session& s, RuleCase c, std::size_t position, bool disjunctive) {
  if (group_done(s, disjunctive, s.forward.rules[position].conclusion)) {
    retire(s, position);
    return false;
  }
  if (fired_at(s, position)) {
    s.forward.candidates[c].erase(position);
    return false;
  }
  return true;
}

// The CF of the rule's conditions; without one, the rule waits for the condition that has none
// and cannot be asked, or stays a candidate when a question was refused.
std::optional<double> conditions_cf(Session& s, RuleCase c, std::size_t position) {
  const NumberedConditionsCf cf = evaluate_conditions(s, conditions_of(s.forward, position));
  if (!cf.cf && cf.waits_for != inference::kNoName) wait_for(s, c, position, cf.waits_for);
  return cf.cf;
}

// Until one of its conditions gets a new resultant, the rule cannot get past its sign test.
void wait_for_conditions(Session& s, RuleCase c, std::size_t position) {
  for (const inference::NameId h : conditions_of(s.forward, position)) wait_for(s, c, position, h);
}

// The re-arming step: the marks of the rules that use the conclusion go, unless this very
// contribution is already recorded; the rules that lose their mark are candidates again. While
// none of them has a mark there is nothing to remove.
void unmark_and_rearm(Session& s, std::size_t position, double x) {
  const AgendaRule& r = s.forward.rules[position];
  std::vector<std::uint32_t> were_marked;
  for (const std::uint32_t mark : marks_of_rules_using(s.forward, r.conclusion))
    if (number_fired(s, mark)) were_marked.push_back(mark);
  if (!were_marked.empty() && unmark_users(s, r.row->no, r.conclusion, x))
    for (const std::uint32_t user : were_marked) rearm(s, user);
}

// Removes the rule from its pending list; when that completes the group, queues the group.
bool reduce(Session& s, std::size_t position, bool disjunctive) {
  if (!reduce_pending(s, disjunctive, position)) return false;
  const inference::NameId conclusion = s.forward.rules[position].conclusion;
  if (group_done(s, disjunctive, conclusion)) group_complete(s, conclusion, disjunctive);
  return true;
}

bool commit(Session& s, RuleCase c, std::size_t position) {
  mark_fired(s, position);
  s.forward.candidates[c].erase(position);
  return true;
}

bool fire_cumulative(Session& s, std::size_t position) {
  if (!still_pending(s, kCumulative, position, false)) return false;
  const facts::rule& r = *s.forward.rules[position].row;
  const std::optional<double> c = conditions_cf(s, kCumulative, position);
  if (!c) return false;
  const double x = *c * inference::wyznacz_cf(s, r.conclusion, r.cf);
  unmark_and_rearm(s, position, x);
  const double contribution = inference::zaokraglenie(x);
  record_contribution(s, position, contribution);
  if (!reduce(s, position, false)) return false;
  inference::przedstawienie_faktow(s);
  if (!inference::wyjasnienie_regula(s, r, r.conclusion, r.conditions, contribution)) return false;
  return commit(s, kCumulative, position);
}

// The rule CF is its text when that is a number in [-1, 1]: then no question can change it.
bool fixed_cf(const std::string& text) {
  const std::optional<double> cf = store::read_real(text);
  return cf && *cf >= -1.0 && *cf <= 1.0;
}

bool fire_disjunctive(Session& s, std::size_t position) {
  if (!still_pending(s, kDisjunctive, position, true)) return false;
  const facts::rule& r = *s.forward.rules[position].row;
  const std::optional<double> c = conditions_cf(s, kDisjunctive, position);
  if (!c) return false;
  const double rule_cf = inference::wyznacz_cf(s, r.conclusion, r.cf);
  if (inference::oba_cf_ujemne(*c, rule_cf)) {
    if (fixed_cf(r.cf)) wait_for_conditions(s, kDisjunctive, position);
    return false;
  }
  const double contribution = inference::zaokraglenie(*c * rule_cf);
  record_contribution(s, position, contribution);
  s.inference.dysjunkt.add({r.conclusion, *c, contribution});
  if (!reduce(s, position, true)) return false;
  inference::przedstawienie_faktow(s);
  if (!inference::wyjasnienie_regula(s, r, r.conclusion, r.conditions, contribution)) return false;
  return commit(s, kDisjunctive, position);
}

bool skip_disjunctive(Session& s, std::size_t position) {
  if (!still_pending(s, kSkipped, position, true)) return false;
  const facts::rule& r = *s.forward.rules[position].row;
  const std::optional<double> c = conditions_cf(s, kSkipped, position);
  if (!c) return false;
  const std::optional<double> rule_cf = store::read_real(r.cf);
  if (!rule_cf || !(*rule_cf <= 0.0)) {
    // Conditions known, and a rule CF that is no number or above 0: never skipped.
    s.forward.candidates[kSkipped].erase(position);
    return false;
  }
  if (!(*c <= 0.0)) {
    wait_for_conditions(s, kSkipped, position);
    return false;
  }
  if (!reduce(s, position, true)) return false;
  inference::przedstawienie_faktow(s);
  if (!inference::wyjasnienie_regula_dysjunktywna_pomijana(s, r, *c)) return false;
  return commit(s, kSkipped, position);
}

// Tries the candidates of case `c` in rule-table order until one commits. After each attempt
// the rules it woke up are candidates again; those behind the current one are still tried in
// this pass, as in a walk over the whole rule table.
bool run(Session& s, RuleCase c, bool (*attempt)(Session&, std::size_t)) {
  const store::PositionSet& candidates = s.forward.candidates[c];
  for (std::size_t position = candidates.next(0); position != store::PositionSet::kEnd;
       position = candidates.next(position + 1)) {
    const bool committed = attempt(s, position);
    wake(s);
    if (committed) return true;
  }
  return false;
}

}  // namespace

bool fire_cumulative_rule(Session& s) { return run(s, kCumulative, fire_cumulative); }
bool fire_disjunctive_rule(Session& s) { return run(s, kDisjunctive, fire_disjunctive); }
bool skip_disjunctive_rule(Session& s) { return run(s, kSkipped, skip_disjunctive); }

}  // namespace qorm::forward
