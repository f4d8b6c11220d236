// The first flattening of a rule.
#include "analysis/first_flattening.h"

#include <utility>

#include "verification/flattenings.h"
#include "verification/test_stops.h"

namespace qorm::analysis {

FirstFlatteningRun::FirstFlatteningRun(Session& s)
    : names(s.analysis.names, verification::current_index(s)),
      lists(verification::current_first_flattenings(s),
            [this](verification::NameId n) { return names.id(n); }) {}

FirstFlattening first_flattening(Session& s, std::size_t position, verification::WorkBudget& budget,
                                 FirstFlatteningRun& run) {
  const verification::RuleIndex& index = verification::current_index(s);
  if (std::optional<ConditionIds> flat = run.lists.of_rule(position)) {
    if (!budget.spend(1 + (*flat)->size()))
      return {.conditions = std::nullopt, .end = verification::FlatteningEnd::kOverBudget};
    budget.flattened();
    ++s.verification.flattenings.made;
    return {.conditions = std::move(*flat), .end = verification::FlatteningEnd::kAccepted};
  }
  FirstFlattening first;
  first.end =
      verification::flatten_rule(s, position, budget, [&](const verification::Flattening& f) {
        first.conditions = run.names.ids(f.flat);
        return true;
      });
  if (first.end == verification::FlatteningEnd::kCut)
    verification::report_unflattenable_rule(s, index.rules[position].no);
  return first;
}

}  // namespace qorm::analysis
