// The flattenings of two rules of one conclusion that are one within the other, found without
// holding the flattenings of either rule: for rules whose flattenings are too many to hold.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "verification/flattening_bounds.h"
#include "verification/nesting_question.h"
#include "verification/pruned_walk.h"

namespace qorm::verification {

// How far the search of one pair of rules may go: the choices it may make, and the hits it keeps.
struct PairLimits {
  std::uint64_t steps = 0;
  std::uint64_t hits = 0;
};

enum class PairEnd {
  kDone,        // every hit was found
  kHitLimit,    // the hits reached their limit; there may be more
  kStepLimit,   // the choices reached their limit; there may be more hits
  kOverBudget,  // the budget was spent
};

// Upper bounds of the numbers of flattenings, for conditions that end within the passes of
// splaszcz, saturating at `cap`; each name's bound is worked out once.
class FlatteningCounts {
 public:
  FlatteningCounts(const RuleIndex& index, std::uint64_t cap);
  std::uint64_t at_most(std::span<const NameId> list);

 private:
  std::uint64_t of(NameId id);

  const RuleIndex& index_;
  std::uint64_t cap_;
  std::vector<std::uint64_t> counts_;  // by name
  std::vector<char> known_;            // by name: whether its count is worked out
};

// Calls `hit` for every pair of a flattening of `first` and one of `second` in which either's
// names are all among the other's, in the order of the full walk: the first rule's flattenings
// in the order splaszcz yields them, for each the second rule's. Both lists must end within the
// passes of splaszcz (FlatteningBounds::ends_within).
PairEnd redundant_flattenings(const RuleIndex& index, FlatteningBounds& bounds,
                              std::span<const NameId> first, std::span<const NameId> second,
                              WorkBudget& budget, const PairLimits& limits,
                              const std::function<void(const Flattening&, const Flattening&)>& hit);

// Looks for one pair of a flattening of `inner` and one of `outer`, the first within the second,
// among the flattenings made of the names of the example `nesting` found alone, and calls `hit`
// with it: for a pair of rules known to nest whose hits the walk in order could not reach. False
// when none was found within `steps` choices or the budget.
bool example_pair(const RuleIndex& index, FlatteningBounds& bounds, std::span<const NameId> inner,
                  std::span<const NameId> outer, const Nesting& nesting, WorkBudget& budget,
                  std::uint64_t steps,
                  const std::function<void(const Flattening&, const Flattening&)>& hit);

}  // namespace qorm::verification
