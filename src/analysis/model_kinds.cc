// The models of the four kinds, read once per check and grouped by result.
#include "analysis/model_kinds.h"

#include "store/model_views.h"

namespace qorm::analysis {
namespace {

void add(KindModels& kind, KindModel model) {
  kind.by_result[model.result].push_back(kind.models.size());
  kind.models.push_back(std::move(model));
}

}  // namespace

facts::Strings KindModels::go_ahead_list(const std::string& result) const {
  facts::Strings list;
  if (const auto it = by_result.find(result); it != by_result.end())
    for (std::size_t position : it->second) list.push_back(models[position].go_ahead);
  return list;
}

bool KindModels::concludes(const std::string& conclusion) const {
  const auto it = by_result.find(conclusion);
  if (it == by_result.end()) return false;
  for (std::size_t position : it->second)
    if (models[position].relational) return true;
  return false;
}

// A model is mathematical or relational by the operation names that the evaluation of models
// knows, so that the checks agree with what chaining does with the model: the unary operations
// compute values, and "<>" is a relation like "><".
AllModels all_models(Session& s) {
  AllModels all;
  s.store.model_b.walk([&](const facts::model_b& m) {
    add(all[0], {.go_ahead = m.go_ahead,
                 .result = m.result,
                 .op = m.op,
                 .mathematical = store::is_basic_binary_arithmetic(m.op) ||
                                 store::is_basic_unary_arithmetic(m.op),
                 .relational = store::is_basic_relation(m.op)});
  });
  s.store.model_e.walk([&](const facts::model_e& m) {
    add(all[1], {.go_ahead = m.go_ahead,
                 .result = m.result,
                 .op = m.op,
                 .mathematical = store::is_extended_arithmetic(m.op),
                 .relational = store::is_extended_relation(m.op)});
  });
  s.store.model_lin.walk([&](const facts::model_lin& m) {
    add(all[2], {.go_ahead = m.go_ahead, .result = m.result, .op = "", .mathematical = true});
  });
  s.store.model_poly.walk([&](const facts::model_poly& m) {
    add(all[3], {.go_ahead = m.go_ahead, .result = m.result, .op = "", .mathematical = true});
  });
  return all;
}

}  // namespace qorm::analysis
