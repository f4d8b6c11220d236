// The models of the four kinds as the same-result checks see them: go-ahead condition, result and
// operation, grouped by result.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/session.h"

namespace qorm::analysis {

enum class ModelKind { kBasic, kExtended, kLinear, kPolynomial };

// The kinds, and the pairs of kinds, in the order in which both checks test them.
inline constexpr std::array<ModelKind, 4> kKinds{ModelKind::kBasic, ModelKind::kExtended,
                                                 ModelKind::kLinear, ModelKind::kPolynomial};
struct KindPair {
  ModelKind first;
  ModelKind second;
};
inline constexpr std::array<KindPair, 6> kKindPairs{{{ModelKind::kBasic, ModelKind::kExtended},
                                                     {ModelKind::kBasic, ModelKind::kLinear},
                                                     {ModelKind::kBasic, ModelKind::kPolynomial},
                                                     {ModelKind::kExtended, ModelKind::kLinear},
                                                     {ModelKind::kExtended, ModelKind::kPolynomial},
                                                     {ModelKind::kLinear, ModelKind::kPolynomial}}};

struct KindModel {
  std::string go_ahead;
  std::string result;         // a result, or the conclusion of a relational model
  std::string op;             // the operation or relation; empty for linear and polynomial models
  bool mathematical = false;  // computes a value: every model but the relational ones
  bool relational = false;    // draws a conclusion
};

// The models of one kind in table order, and the positions of each result's models.
struct KindModels {
  std::vector<KindModel> models;
  std::unordered_map<std::string, std::vector<std::size_t>> by_result;

  // The go-ahead conditions of the models with `result`, in table order, repeats kept.
  facts::Strings go_ahead_list(const std::string& result) const;
  bool computes(const std::string& result) const { return by_result.contains(result); }
  // Whether a relational model of the kind concludes `conclusion`.
  bool concludes(const std::string& conclusion) const;
};

// The models of every kind, indexed by the kind.
using AllModels = std::array<KindModels, 4>;
AllModels all_models(Session& s);

inline const KindModels& of(const AllModels& all, ModelKind kind) {
  return all[static_cast<std::size_t>(kind)];
}

}  // namespace qorm::analysis
