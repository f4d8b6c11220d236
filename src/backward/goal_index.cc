// Indexes of the loaded bases by the names that goals are looked up by.
#include "backward/goal_index.h"

#include "inference/chaining_state.h"

namespace qorm::backward {
namespace {

template <class Model>
void copy(FactTable<Model>& models, IndexedFactTable<Model, ByResult>& index) {
  index.clear();
  models.walk([&](const Model& m) { index.add(m); });
}

std::size_t model_count(const Session& s) {
  return s.store.model_b.size() + s.store.model_e.size() + s.store.model_lin.size() +
         s.store.model_poly.size();
}

void index_models(Session& s) {
  copy(s.store.model_b, s.backward.models_b);
  copy(s.store.model_e, s.backward.models_e);
  copy(s.store.model_lin, s.backward.models_lin);
  copy(s.store.model_poly, s.backward.models_poly);
  s.backward.indexed_models = model_count(s);
}

// Models are only ever removed during a consultation, so a count that differs tells of one.
template <class Model>
std::vector<Model> fresh_rows(Session& s, IndexedFactTable<Model, ByResult>& index,
                              const std::string& name) {
  if (model_count(s) != s.backward.indexed_models) index_models(s);
  return index.rows_with(name);
}

}  // namespace

void index_bases(Session& s) {
  Tables& b = s.backward;
  b.rules_by_conclusion.clear();
  s.store.rule.walk([&](const facts::rule& r) { b.rules_by_conclusion.add(r); });
  b.disjunctive_rules.clear();
  s.store.disjunctive_rule.walk(
      [&](const facts::disjunctive_rule& d) { b.disjunctive_rules.add(d); });
  b.askable.clear();
  if (const std::optional<facts::Strings> askable = inference::ogolna_lista_dopytywalnych(s))
    for (const std::string& name : *askable) b.askable.add({name});
  index_models(s);
  b.indexed = true;
}

template <>
std::vector<facts::model_b> models_of(Session& s, const std::string& name) {
  return fresh_rows(s, s.backward.models_b, name);
}
template <>
std::vector<facts::model_e> models_of(Session& s, const std::string& name) {
  return fresh_rows(s, s.backward.models_e, name);
}
template <>
std::vector<facts::model_lin> models_of(Session& s, const std::string& name) {
  return fresh_rows(s, s.backward.models_lin, name);
}
template <>
std::vector<facts::model_poly> models_of(Session& s, const std::string& name) {
  return fresh_rows(s, s.backward.models_poly, name);
}

}  // namespace qorm::backward
