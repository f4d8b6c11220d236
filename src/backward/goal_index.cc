// Indexes of the loaded bases by the names that goals are looked up by.
#include "backward/goal_index.h"

#include "inference/chaining_state.h"

namespace qorm::backward {
namespace {

template <class Model>
void add_results(FactTable<Model>& models, IndexedFactTable<facts::Str, ByValue>& results) {
  models.walk([&](const Model& m) { results.add({m.result}); });
}

}  // namespace

void index_bases(Session& s) {
  Tables& b = s.backward;
  b.rules_by_conclusion.clear();
  s.store.rule.walk([&](const facts::rule& r) { b.rules_by_conclusion.add(r); });
  b.disjunctive_rules.clear();
  s.store.disjunctive_rule.walk([&](const facts::disjunctive_rule& d) { b.disjunctive_rules.add(d); });
  b.askable.clear();
  if (const std::optional<facts::Strings> askable = inference::ogolna_lista_dopytywalnych(s))
    for (const std::string& name : *askable) b.askable.add({name});
  b.model_results.clear();
  add_results(s.store.model_b, b.model_results);
  add_results(s.store.model_e, b.model_results);
  add_results(s.store.model_lin, b.model_results);
  add_results(s.store.model_poly, b.model_results);
  b.indexed = true;
}

}  // namespace qorm::backward
