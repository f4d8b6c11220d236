// Firing and skipping of the disjunctive rules of a goal's positive form.
#include "backward/disjunctive_firing.h"

#include <functional>

#include "backward/goal.h"
#include "backward/rule_conditions.h"
#include "backward/verification_message.h"
#include "inference/combination.h"
#include "inference/fact_listings.h"
#include "inference/rule_cf.h"
#include "inference/rule_explanation.h"
#include "inference/rule_groups.h"
#include "store/lists.h"
#include "store/real_reading.h"

namespace qorm::backward {
namespace {

using Act = std::function<void(Session&, const std::string& goal, const std::string& x,
                               const facts::rule& r, double c)>;

// For each rule of X and each declaration of X as disjunctive: the rule's condition CF, while
// X's group is incomplete and the conditions can be evaluated, handed to `act`.
void for_each_tested_rule(Session& s, const std::string& goal, const Act& act) {
  const std::string x = positive_form(goal);
  const std::size_t declarations = s.store.disjunctive_rule.rows_with(x).size();
  for (const facts::rule& r : s.store.rule.rows_with(x)) {
    for (std::size_t d = 0; d < declarations; ++d) {
      const facts::pending_list* pending = s.store.lista_numerow_regul_dysjunktywnych.first_with(x);
      if (pending != nullptr && pending->rule_numbers.empty()) continue;
      const std::optional<double> c = testowanie_listy_warunkow(s, r.conditions, r.conditions);
      if (c) act(s, goal, x, r, *c);
    }
  }
}

void fire(Session& s, const std::string& goal, const std::string& x, const facts::rule& r,
          double c) {
  const double rule_cf = inference::wyznacz_cf(s, x, r.cf);
  if (inference::oba_cf_ujemne(c, rule_cf)) return;
  const double p = c * rule_cf;
  remove_condition_cfs(s, r.conditions);
  inference::skasuj_zastosowane_reguly(s, r.no, x, p);
  // A rule no longer pending was fired or skipped in an earlier call, for X or for nX.
  if (!inference::redukuj_liste_regul_dysjunktywnych(s, x, r.no)) return;
  const double y = inference::zaokraglenie(p);
  if (!sprawdz_obecnosc(s, r.no, x, r.conditions)) return;
  const std::string nx = store::negacja(x);
  const bool positive = goal == x;
  if (positive)
    s.inference.prbd.add({r.no, x, y});
  else
    s.inference.prbd.add_front({r.no, x, y});
  s.inference.prbd.add_front({0 - r.no, nx, 0.0 - y});
  if (positive)
    s.inference.dysjunkt.add({x, c, y});
  else
    s.inference.dysjunkt.add({nx, 0.0 - c, 0.0 - y});
  inference::przedstawienie_faktow(s);
  komunikat(s, goal);
  inference::wyjasnienie_regula(s, r, goal, r.conditions, positive ? y : 0.0 - y);
  s.inference.regula_zastosowana.add({r.no});
}

void skip(Session& s, const std::string&, const std::string& x, const facts::rule& r, double c) {
  const std::optional<double> rule_cf = store::read_real(r.cf);
  if (!rule_cf || !inference::oba_cf_ujemne(c, *rule_cf)) return;
  if (!inference::redukuj_liste_regul_dysjunktywnych(s, x, r.no)) return;
  inference::przedstawienie_faktow(s);
  s.inference.regula_zastosowana.add({r.no});
  inference::wyjasnienie_regula_dysjunktywna_pomijana(s, r, c);
}

}  // namespace

Outcome fire_disjunctive_rules(Session& s, const std::string& goal) {
  for_each_tested_rule(s, goal, fire);
  return next_clause();
}

Outcome skip_disjunctive_rules(Session& s, const std::string& goal) {
  for_each_tested_rule(s, goal, skip);
  return next_clause();
}

}  // namespace qorm::backward
