// The fact tables of the backward subsystem, held by the session.
#pragma once

#include <cstddef>
#include <string>

#include "inference/tables.h"
#include "store/bases.h"
#include "store/fact_table.h"
#include "store/indexed_fact_table.h"

namespace qorm::facts {

// The CF of one condition, evaluated in a test of the rule whose condition list is the key.
struct cf_warunkow {
  Strings conditions;
  double cf = 0;
};

}  // namespace qorm::facts

namespace qorm::backward {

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

  // The askable conditions of the consultation, built when a goal is first evaluated after the
  // set-up of working memory (the rules and models are found through the store's own indexes).
  bool indexed = false;
  IndexedFactTable<facts::Str, ByValue> askable;
};

}  // namespace qorm::backward
