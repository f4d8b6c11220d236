// How the relational explanations find their model, and whether two names negate each other.
#pragma once

#include <optional>
#include <string>

#include "explanation/session.h"

namespace qorm::explanation {

// The first basic model with this number and relation that `accept` takes, copied, since the
// step dialog runs while the explanation holds it.
template <class Accept>
std::optional<facts::model_b> basic_model(const Session& s, int no, const std::string& relation,
                                          Accept accept) {
  const facts::model_b* m = s.store.model_b.first(
      [&](const facts::model_b& r) { return r.no == no && r.op == relation && accept(r); });
  if (m == nullptr) return std::nullopt;
  return *m;
}

// The same for the extended models with exactly three arguments.
template <class Accept>
std::optional<facts::model_e> extended_model(const Session& s, int no, const std::string& relation,
                                             Accept accept) {
  const facts::model_e* m = s.store.model_e.first([&](const facts::model_e& r) {
    return r.no == no && r.op == relation && r.args.size() == 3 && accept(r);
  });
  if (m == nullptr) return std::nullopt;
  return *m;
}

// Accepts every model.
inline bool any_model(const auto&) { return true; }

// Whether one of the two names is "n" followed by the other (the test form of `negacja`).
bool negacja(const std::string& a, const std::string& b);

}  // namespace qorm::explanation
