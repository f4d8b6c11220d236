// Unloading a faulty base.
#include "validation/unload.h"

namespace qorm::validation {

void unload_rules_and_facts(Session& s) {
  s.store.rule.clear();
  s.store.fact.clear();
  s.store.nazwa_re.clear();
  s.store.nazwa_re_pelna.clear();
}

void unload_rules(Session& s) {
  s.store.rule.clear();
  s.store.nazwa_re.clear();
  s.store.nazwa_re_pelna.clear();
}

void unload_models(Session& s) {
  s.store.model_b.clear();
  s.store.model_e.clear();
  s.store.model_lin.clear();
  s.store.model_poly.clear();
  s.store.argument_known.clear();
  s.store.nazwa_mo.clear();
}

void unload_models_and_m_facts(Session& s) {
  unload_models(s);
  s.store.m_fact.clear();
}

}  // namespace qorm::validation
