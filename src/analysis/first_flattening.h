// The first flattening of a rule, which the exclusivity tests and the same-result check test.
#pragma once

#include <cstddef>
#include <optional>

#include "analysis/session.h"
#include "verification/first_flattenings.h"
#include "verification/flattening.h"
#include "verification/work_budget.h"

namespace qorm::analysis {

struct FirstFlattening {
  std::optional<facts::Strings> conditions;  // the askable conditions; none when there is none
  verification::FlatteningEnd end = verification::FlatteningEnd::kDone;  // why there is none
};

// The first flattening of the rule at `position` of the `rule` table. A rule whose flattening
// cannot end before its first version is named in the message window (kCut), and one that spends
// the budget first gives kOverBudget; the caller decides how the test goes on.
FirstFlattening first_flattening(Session& s, std::size_t position,
                                 verification::WorkBudget& budget);

// The same, for a test that takes the first flattenings of many rules: `firsts`, made on the
// current index, walks the rules it can follow and shares its work between them, so a chain of
// rules costs the size of its flattenings rather than a run of passes for each rule.
FirstFlattening first_flattening(Session& s, std::size_t position, verification::WorkBudget& budget,
                                 verification::FirstFlattenings& firsts);

}  // namespace qorm::analysis
