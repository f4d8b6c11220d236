// Firing of the cumulative rules of a goal's positive form, one contribution per rule.
#include "backward/cumulative_firing.h"

#include "backward/goal.h"
#include "backward/rule_conditions.h"
#include "backward/verification_message.h"
#include "inference/combination.h"
#include "inference/fact_listings.h"
#include "inference/rule_cf.h"
#include "inference/rule_explanation.h"
#include "inference/rule_groups.h"

namespace qorm::backward {
namespace {

bool pending_list_empty(Session& s, const std::string& x) {
  const facts::pending_list* entry = s.store.lista_numerow_regul_kumulatywnych.first_with(x);
  return entry != nullptr && entry->rule_numbers.empty();
}

void fire(Session& s, const std::string& goal, const std::string& x, const facts::rule& r) {
  s.inference.regula_zastosowana.add({r.no});
  if (pending_list_empty(s, x)) return;
  const std::optional<double> c = testowanie_listy_warunkow(s, r.conditions, r.conditions);
  if (!c) return;
  const double p = *c * inference::wyznacz_cf(s, x, r.cf);
  remove_condition_cfs(s, r.conditions);
  inference::skasuj_zastosowane_reguly(s, r.no, x, p);
  const double y = inference::zaokraglenie(p);
  if (!sprawdz_obecnosc(s, r.no, x, r.conditions)) return;
  // A rule no longer pending fired in an earlier call, for X or for its negation.
  if (!inference::redukuj_liste_regul_kumulatywnych(s, x, r.no)) return;
  // The negation is taken of the rounded value, so that X and nX get exact opposites.
  const double contribution = goal == x ? y : 0.0 - y;
  s.inference.prbd.add_front({r.no, goal, contribution});
  inference::przedstawienie_faktow(s);
  komunikat(s, goal);
  inference::wyjasnienie_regula(s, r, goal, r.conditions, contribution);
}

}  // namespace

Outcome fire_cumulative_rules(Session& s, const std::string& goal) {
  const std::string x = positive_form(goal);
  if (s.store.disjunctive_rule.first_with(x) != nullptr) return next_clause();
  for (const facts::rule& r : s.store.rule.rows_with(x)) {
    // A rule without conditions is never fired backward; it keeps its group incomplete.
    if (r.conditions == facts::Strings{"No condition"}) continue;
    fire(s, goal, x, r);
  }
  return next_clause();
}

}  // namespace qorm::backward
