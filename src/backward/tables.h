// The fact tables of the backward subsystem, held by the session.
#pragma once

#include <cstddef>
#include <string>

#include "store/indexed_fact_table.h"
#include "inference/tables.h"
#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::facts {

// The CF of one condition, evaluated in a test of the rule whose condition list is the key.
struct cf_warunkow {
  Strings conditions;
  double cf = 0;
};

}  // namespace qorm::facts

namespace qorm::backward {

struct ByResult {
  template <class Model>
  const std::string& operator()(const Model& m) const {
    return m.result;
  }
};

struct ByValue {
  const std::string& operator()(const facts::Str& r) const { return r.value; }
};

// A condition list as one key: each name preceded by its length, so that two keys are equal
// exactly when the lists are.
struct ByConditions {
  std::string operator()(const facts::cf_warunkow& r) const;
};

struct Tables {
  // The condition CFs of the rule tests under way.
  IndexedFactTable<facts::cf_warunkow, ByConditions> cf_warunkow;

  // The goals whose evaluation is under way, innermost last: a goal needed again while it is
  // being evaluated cannot be evaluated.
  IndexedFactTable<facts::Str, ByValue> goals_under_evaluation;

  // Indexes of the loaded bases, built when a goal is first evaluated after the set-up of
  // working memory, so that evaluating a goal costs what its own rules and models cost.
  bool indexed = false;
  IndexedFactTable<facts::rule, store::ByConclusion> rules_by_conclusion;
  IndexedFactTable<facts::disjunctive_rule, store::ByConclusion> disjunctive_rules;
  IndexedFactTable<facts::Str, ByValue> askable;
  // The models by result or conclusion, and how many models the model base held when they were
  // indexed: blocking removes models during a consultation.
  IndexedFactTable<facts::model_b, ByResult> models_b;
  IndexedFactTable<facts::model_e, ByResult> models_e;
  IndexedFactTable<facts::model_lin, ByResult> models_lin;
  IndexedFactTable<facts::model_poly, ByResult> models_poly;
  std::size_t indexed_models = 0;
};

}  // namespace qorm::backward
