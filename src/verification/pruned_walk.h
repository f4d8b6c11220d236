// PrunedWalk: the flattenings of conditions whose runs end without a cut, in the order splaszcz
// yields them, passing over every choice after which the caller rules out all that may follow.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "verification/flattening.h"
#include "verification/rule_index.h"
#include "verification/splaszcz.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// Returns true to pass over every flattening that may still come of the choices made so far:
// `frontier` holds the names those flattenings are made of, the expansions chosen in the current
// pass and then the conditions of the pass not chosen yet.
using FrontierFilter = std::function<bool(std::span<const NameId> frontier)>;

// How a pruned walk ended.
enum class WalkEnd {
  kDone,        // every flattening not passed over was visited
  kAccepted,    // the visitor stopped the walk
  kOverLimit,   // the walk took more steps than it was allowed
  kOverBudget,  // the budget was spent
};

// Each step is one choice of one condition; `steps` counts them across walks and the walk ends
// once it passes `step_limit`. The conditions must end within the passes of splaszcz, without a
// cut and without an askable condition that rules conclude too (FlatteningBounds::ends_within).
// The walk keeps only the passes under way, however many flattenings it goes through.
class PrunedWalk {
 public:
  PrunedWalk(const RuleIndex& index, WorkBudget& budget, std::uint64_t& steps,
             std::uint64_t step_limit);

  WalkEnd run(std::span<const NameId> conditions, const FrontierFilter& skip,
              const FlatteningVisitor& visit);

 private:
  struct Pass {
    std::vector<NameId> list;
    std::vector<std::uint32_t> choice;  // the alternative taken at each position
    std::size_t fixed = 0;              // positions whose choice has been let through
  };

  const Alternative& chosen(const Pass& p, std::size_t i) const;
  bool expandable(const std::vector<NameId>& list) const;
  bool complete(const std::vector<NameId>& list) const;
  const std::vector<NameId>& frontier(const Pass& p, std::size_t through);
  std::vector<NameId> joined(const Pass& p);
  void make_flattening(std::vector<NameId> list);
  bool advance();

  const RuleIndex& index_;
  WorkBudget& budget_;
  std::uint64_t& steps_;
  std::uint64_t step_limit_;
  std::vector<Pass> passes_;
  std::vector<NameId> frontier_;
  NameMarks names_;
  NameMarks classes_;
  Flattening flattening_;
};

}  // namespace qorm::verification
