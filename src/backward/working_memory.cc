// The set-up of working memory for a backward consultation: pending lists, the listings of the
// declared data, and the CF store seeded with it.
#include "backward/working_memory.h"

#include "backward/goal_evaluation.h"
#include "backward/goal_index.h"
#include "inference/chaining_state.h"
#include "inference/declared_fact_listings.h"
#include "inference/declared_facts.h"
#include "inference/listings.h"
#include "store/rule_groups.h"

namespace qorm::backward {

std::optional<double> ocena_hipotezy(Session& s, const std::string& hypothesis) {
  s.inference.dysjunkt.clear();
  // What earlier consultations left of their condition tests takes no part in this one.
  s.backward.cf_warunkow.clear();
  s.backward.condition_lists.clear();
  s.inference.unevaluable.clear();
  if (s.store.lista_numerow_regul_kumulatywnych.empty())
    store::tworz_listy_numerow_regul_kumulatywnych(s);
  if (s.store.lista_numerow_regul_dysjunktywnych.empty())
    store::tworz_listy_numerow_regul_dysjunktywnych(s);
  // A clash of declared facts is recorded by the listing; the consultation goes on.
  if (inference::jest_fakt(s)) inference::przedstawienie_faktow_pierwotnych(s);
  if (inference::jest_m_fakt(s)) inference::przedstawienie_m_faktow_pierwotnych(s);
  if (inference::jest_argument_znany(s)) inference::przedstawienie_zmiennych_pierwotnych(s);
  index_bases(s);
  return ocena_hipotezy_cd_0(s, hypothesis);
}

std::optional<double> ocena_hipotezy_cd_0(Session& s, const std::string& hypothesis) {
  inference::seed_working_memory(s, inference::StandsAtDeclaredCf::kAnyRow);
  return ocena_hipotezy_cd(s, hypothesis);
}

}  // namespace qorm::backward
