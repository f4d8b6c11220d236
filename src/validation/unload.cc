// Unloading a faulty base.
#include "validation/unload.h"

#include "store/model_base.h"
#include "store/rule_base.h"

namespace qorm::validation {

// The store operations run in this order: rules, then declared facts, then the rule-base names.
void unload_rules_and_facts(Session& s) {
  store::kasowanie_dregula(s);
  store::kasowanie_fakt(s);
  store::kasowanie_nazwy_re(s);
}

void unload_rules(Session& s) {
  store::kasowanie_dregula(s);
  store::kasowanie_nazwy_re(s);
}

// Adds the declared model facts to what store::unload_model_base clears.
void unload_models_and_m_facts(Session& s) {
  store::unload_model_base(s);
  store::kasowanie_m_fakt(s);
}

void unload_models_and_rules(Session& s) {
  store::kasowanie_dmodel(s);
  store::kasowanie_dmodel_r(s);
  store::kasowanie_dmodel_liniowy(s);
  store::kasowanie_dmodel_wielomianowy(s);
  // These two tables have no store operation here and are cleared directly.
  s.store.jestem_tu.clear();
  store::kasowanie_nazwy_mo(s);
  s.store.nazwa_mo_pelna.clear();
  store::kasowanie_dregula(s);
  store::kasowanie_nazwy_re(s);
}

}  // namespace qorm::validation
