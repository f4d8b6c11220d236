// The forward consultation as the chaining start hands it over: from the declared facts and
// argument values, through the recognise-act cycle, to the summary, the advice and the report.
#include "forward/forward_chaining.h"

#include "forward/agenda.h"
#include "forward/arithmetic_cases.h"
#include "forward/ending.h"
#include "forward/group_cases.h"
#include "forward/relational_cases.h"
#include "forward/rule_cases.h"
#include "inference/declared_fact_listings.h"
#include "inference/declared_facts.h"
#include "store/rule_groups.h"

namespace qorm::forward {
namespace {

// The cases of a pass in their order; the first that commits ends the pass.
bool pass(Session& s) {
  return fire_cumulative_rule(s) || fire_disjunctive_rule(s) || skip_disjunctive_rule(s) ||
         combine_cumulative_group(s) || combine_cancelling_cumulative_group(s) ||
         combine_disjunctive_group(s) || combine_mixed_disjunctive_group(s) ||
         apply_basic_model(s) || apply_extended_model(s) || apply_linear_model(s) ||
         apply_polynomial_model(s) || apply_basic_relation_true(s) ||
         apply_basic_relation_false(s) || apply_interval_relation_true(s) ||
         apply_interval_relation_false(s);
}

}  // namespace

bool wnioskowanie(Session& s) {
  s.inference.unevaluable.clear();
  if (s.store.lista_numerow_regul_kumulatywnych.empty())
    store::tworz_listy_numerow_regul_kumulatywnych(s);
  if (s.store.lista_numerow_regul_dysjunktywnych.empty())
    store::tworz_listy_numerow_regul_dysjunktywnych(s);
  if (!inference::list_declared_data(s)) return false;
  return wnioskowanie_cd_0(s);
}

bool wnioskowanie_cd_0(Session& s) {
  inference::seed_working_memory(s, inference::StandsAtDeclaredCf::kResultant);
  build_agenda(s);
  return wnioskowanie_cd(s);
}

bool wnioskowanie_cd(Session& s) {
  do wake(s);
  while (pass(s));
  return end_of_forward_chaining(s);
}

}  // namespace qorm::forward
