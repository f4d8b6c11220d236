// The first flattening of a rule.
#include "analysis/first_flattening.h"

#include "verification/flattenings.h"
#include "verification/test_stops.h"

namespace qorm::analysis {

FirstFlattening first_flattening(Session& s, std::size_t position, verification::WorkBudget& budget,
                                 NamesOfIndex& names) {
  const verification::RuleIndex& index = verification::current_index(s);
  // The walk of first rules answers directly when it can. Its work costs one step plus one per
  // condition, and a budget that cannot pay returns kOverBudget with no conditions.
  if (const std::optional<std::vector<verification::NameId>> flat =
          verification::current_first_flattenings(s).flat(index.rules[position].conditions)) {
    if (!budget.spend(1 + flat->size()))
      return {.conditions = std::nullopt, .end = verification::FlatteningEnd::kOverBudget};
    budget.flattened();
    ++s.verification.flattenings.made;
    return {.conditions = names.ids(*flat), .end = verification::FlatteningEnd::kAccepted};
  }
  FirstFlattening first;
  // Otherwise the full flattening runs, and the callback returns true to stop after the first
  // version.
  first.end =
      verification::flatten_rule(s, position, budget, [&](const verification::Flattening& f) {
        first.conditions = names.ids(f.flat);
        return true;
      });
  // Only kCut names the rule; every other end goes back to the caller as it is.
  if (first.end == verification::FlatteningEnd::kCut)
    verification::report_unflattenable_rule(s, index.rules[position].no);
  return first;
}

}  // namespace qorm::analysis
