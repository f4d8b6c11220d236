// The bounds on the number of flattenings, worked out name by name and remembered.
#include "constraints/flattening_counts.h"

#include "verification/flattenings.h"
#include "verification/splaszcz.h"

namespace qorm::constraints {

using verification::NameId;

FlatteningCounts::FlatteningCounts(Session& s, const verification::RuleIndex& index)
    : s_(s), index_(index), count_(index.names.size(), -1.0) {}

double FlatteningCounts::at_most(const verification::IndexedRule& rule) {
  if (!verification::current_bounds(s_).ends_within(rule.conditions,
                                                    verification::pass_limit(index_)))
    return 0;
  double product = 1;
  for (NameId c : rule.conditions) product *= of(c);
  return product;
}

// The counts grow past any double only as infinity, which still compares as a bound.
double FlatteningCounts::of(NameId name) {
  verification::finish_below_first(
      index_, name, [&](NameId id) { return count_[static_cast<std::size_t>(id)] >= 0; },
      [&](NameId id, const verification::NameInfo& info) {
        double sum = 0;
        for (const verification::Alternative& a : info.alternatives) {
          double product = 1;
          if (!info.stays_itself(a))
            for (std::size_t k = 0; k < a.size; ++k)
              product *= count_[static_cast<std::size_t>(a.expansion[k])];
          sum += product;
        }
        count_[static_cast<std::size_t>(id)] = sum;
      });
  return count_[static_cast<std::size_t>(name)];
}

}  // namespace qorm::constraints
