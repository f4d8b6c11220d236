// The set-up of working memory for a backward consultation: pending lists, the listings of the
// declared data, and the CF store seeded with it.
#include "backward/working_memory.h"

#include "backward/goal_evaluation.h"
#include "backward/goal_index.h"
#include "inference/declared_fact_listings.h"
#include "inference/declared_facts.h"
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
  if (!inference::list_declared_data(s)) return std::nullopt;
  index_bases(s);
  return ocena_hipotezy_cd_0(s, hypothesis);
}

std::optional<double> ocena_hipotezy_cd_0(Session& s, const std::string& hypothesis) {
  inference::seed_working_memory(s, inference::StandsAtDeclaredCf::kAnyRow);
  return ocena_hipotezy_cd(s, hypothesis);
}

}  // namespace qorm::backward
