// The fact tables of the backward subsystem, held by the session.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "inference/tables.h"
#include "store/bases.h"
#include "store/fact_table.h"
#include "store/indexed_fact_table.h"

namespace qorm::facts {

// The CF of one condition, evaluated in a test of the rule whose condition list is the key. The
// list is named by its number among the condition lists tested (`Tables::condition_lists`), so
// that a row costs the same whatever the length of the rule: a test of N conditions stores N
// rows, not N copies of the list.
struct cf_warunkow {
  std::size_t conditions = 0;
  double cf = 0;
};

}  // namespace qorm::facts

namespace qorm::backward {

struct ByValue {
  const std::string& operator()(const facts::Str& r) const { return r.value; }
};

struct ByConditionList {
  std::size_t operator()(const facts::cf_warunkow& r) const { return r.conditions; }
};

// The hypotheses last offered for a pick, sorted, as positions among the names they come from:
// the recorded rule conclusions, or `computed` where the model base adds its own. Without a model
// base the order is kept for later consultations while the rule table is unchanged since; the
// lists it is made from are derived from the rule table when the rule base is loaded.
struct HypothesisOffer {
  enum class From { kRecordedConclusions, kComputed };
  From from = From::kRecordedConclusions;
  facts::Strings computed;
  std::vector<std::uint32_t> order;

  // What the kept order was made from; `kept` is false once the order no longer may be reused.
  bool kept = false;
  bool narrow = false;
  std::uint64_t rule_changes = 0;
  std::size_t conclusions = 0;
  std::size_t conditions = 0;
};

struct Tables {
  // The condition CFs of the rule tests under way.
  IndexedFactTable<facts::cf_warunkow, ByConditionList> cf_warunkow;
  // The number of each condition list tested, by its text: each name preceded by its length, so
  // that two texts are equal exactly when the lists are.
  std::unordered_map<std::string, std::size_t> condition_lists;

  // The goals whose evaluation is under way, innermost last: a goal needed again while it is
  // being evaluated cannot be evaluated.
  IndexedFactTable<facts::Str, ByValue> goals_under_evaluation;

  // The running consultation has been ended by the blocking of a relational model.
  bool blocked = false;

  // The askable conditions of the consultation, built when a goal is first evaluated after the
  // set-up of working memory (the rules and models are found through the store's own indexes).
  bool indexed = false;
  IndexedFactTable<facts::Str, ByValue> askable;

  HypothesisOffer offer;
};

}  // namespace qorm::backward
