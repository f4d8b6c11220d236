// The lookups of goals in the loaded bases.
#include "backward/goal_index.h"

#include "inference/chaining_state.h"

namespace qorm::backward {

// Rebuilds the askable table from the general list. The table stays empty when there is no such
// list. Setting indexed lets the outermost ocena_hipotezy_cd index only once.
void index_bases(Session& s) {
  Tables& b = s.backward;
  b.askable.clear();
  if (const std::optional<facts::Strings> askable = inference::ogolna_lista_dopytywalnych(s))
    for (const std::string& name : *askable) b.askable.add({name});
  b.indexed = true;
}

// Each specialization returns the rows of its model table stored under the name, one table per
// model kind.
template <>
std::vector<facts::model_b> models_of(Session& s, const std::string& name) {
  return s.store.model_b.rows_with(name);
}
template <>
std::vector<facts::model_e> models_of(Session& s, const std::string& name) {
  return s.store.model_e.rows_with(name);
}
template <>
std::vector<facts::model_lin> models_of(Session& s, const std::string& name) {
  return s.store.model_lin.rows_with(name);
}
template <>
std::vector<facts::model_poly> models_of(Session& s, const std::string& name) {
  return s.store.model_poly.rows_with(name);
}

}  // namespace qorm::backward
