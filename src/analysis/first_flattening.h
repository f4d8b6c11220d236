// The first flattening of a rule, which the exclusivity tests and the same-result check test.
#pragma once

#include <cstddef>
#include <optional>

#include "analysis/condition_names.h"
#include "analysis/session.h"
#include "verification/flattening.h"
#include "verification/work_budget.h"

namespace qorm::analysis {

struct FirstFlattening {
  std::optional<ConditionIds> conditions;  // the askable conditions; none when there is none
  verification::FlatteningEnd end = verification::FlatteningEnd::kDone;  // why there is none
};

// The first flattening of the rule at `position` of the `rule` table. A rule whose flattening
// cannot end before its first version is named in the message window (kCut), and one that spends
// the budget first gives kOverBudget; the caller decides how the test goes on. Where the walk of
// first rules can follow the rule, it gives the flattening without the passes, sharing its work
// with the rules asked for before: a chain costs the size of its flattenings. `names` must be of
// the current rule index.
FirstFlattening first_flattening(Session& s, std::size_t position, verification::WorkBudget& budget,
                                 NamesOfIndex& names);

}  // namespace qorm::analysis
