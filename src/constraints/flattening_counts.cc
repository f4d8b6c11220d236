// The bounds on the number of flattenings, worked out name by name and remembered.
#include "constraints/flattening_counts.h"

#include <utility>

#include "verification/flattenings.h"
#include "verification/splaszcz.h"

namespace qorm::constraints {
namespace {

using verification::NameId;

// The alternative by which an askable name stays what it is.
bool keeps_itself(const verification::NameInfo& n, const verification::Alternative& a) {
  return a.number == 0 && a.size == 1 && a.expansion[0] == n.self;
}

}  // namespace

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

// Below a rule whose runs all end no name leads back to itself, except an askable one staying
// itself; the walk goes depth first with a stack of its own, as chains run thousands deep. The
// counts grow past any double only as infinity, which still compares as a bound.
double FlatteningCounts::of(NameId name) {
  std::vector<std::pair<NameId, bool>> stack{{name, false}};
  while (!stack.empty()) {
    const auto [id, below_done] = stack.back();
    stack.pop_back();
    const std::size_t n = static_cast<std::size_t>(id);
    if (count_[n] >= 0) continue;
    const verification::NameInfo& info = index_.name(id);
    if (!below_done) {
      stack.push_back({id, true});
      for (const verification::Alternative& a : info.alternatives)
        if (!keeps_itself(info, a))
          for (std::size_t k = 0; k < a.size; ++k)
            if (count_[static_cast<std::size_t>(a.expansion[k])] < 0)
              stack.push_back({a.expansion[k], false});
      continue;
    }
    double sum = 0;
    for (const verification::Alternative& a : info.alternatives) {
      double product = 1;
      if (!keeps_itself(info, a))
        for (std::size_t k = 0; k < a.size; ++k)
          product *= count_[static_cast<std::size_t>(a.expansion[k])];
      sum += product;
    }
    count_[n] = sum;
  }
  return count_[static_cast<std::size_t>(name)];
}

}  // namespace qorm::constraints
