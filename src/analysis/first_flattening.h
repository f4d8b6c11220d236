// The first flattening of a rule, which the exclusivity tests and the same-result check test.
#pragma once

#include <cstddef>
#include <optional>

#include "analysis/condition_names.h"
#include "analysis/session.h"
#include "verification/first_flattenings.h"
#include "verification/flattening.h"
#include "verification/work_budget.h"

namespace qorm::analysis {

struct FirstFlattening {
  std::optional<ConditionIds> conditions;  // the askable conditions; none when there is none
  verification::FlatteningEnd end = verification::FlatteningEnd::kDone;  // why there is none
};

// What the first flattenings asked for in one run share: the numbers of the names of the current
// rule index, and the lists kept for the names met before. The index must not be rebuilt while
// this lives.
class FirstFlatteningRun {
 public:
  explicit FirstFlatteningRun(Session& s);
  FirstFlatteningRun(const FirstFlatteningRun&) = delete;
  FirstFlatteningRun& operator=(const FirstFlatteningRun&) = delete;

  NamesOfIndex names;
  verification::FirstFlatteningLists lists;
};

// The first flattening of the rule at `position` of the `rule` table. A rule whose flattening
// cannot end before its first version is named in the message window (kCut), and one that spends
// the budget first gives kOverBudget; the caller decides how the test goes on. Where the walk of
// first rules can follow the rule, it gives the flattening without the passes, joined from the
// lists of the names below that the run keeps: a chain costs the size of its flattenings.
FirstFlattening first_flattening(Session& s, std::size_t position, verification::WorkBudget& budget,
                                 FirstFlatteningRun& run);

}  // namespace qorm::analysis
