// The single flattenings, worked out name by name below each rule and remembered.
#include "constraints/single_flattenings.h"

#include <utility>

#include "verification/flattenings.h"
#include "verification/splaszcz.h"

namespace qorm::constraints {

using verification::NameId;

SingleFlattenings::SingleFlattenings(Session& s, const verification::RuleIndex& index)
    : s_(s), index_(index), single_(index.names.size(), -1) {}

bool SingleFlattenings::of(const verification::IndexedRule& rule) const {
  if (!verification::current_bounds(s_).ends_within(rule.conditions,
                                                    verification::pass_limit(index_)))
    return false;
  for (NameId c : rule.conditions)
    if (!single(c)) return false;
  return true;
}

// Below a rule whose runs all end no name leads back to itself, except an askable one staying
// itself; the walk goes depth first with a stack of its own, as chains run thousands deep.
bool SingleFlattenings::single(NameId name) const {
  std::vector<std::pair<NameId, bool>> stack{{name, false}};
  while (!stack.empty()) {
    const auto [id, expanded] = stack.back();
    stack.pop_back();
    signed char& known = single_[static_cast<std::size_t>(id)];
    if (known >= 0) continue;
    const verification::NameInfo& n = index_.name(id);
    if (n.alternatives.size() != 1) {
      known = 0;
      continue;
    }
    const verification::Alternative& a = n.alternatives.front();
    if (n.stays_itself(a)) {
      known = 1;
      continue;
    }
    if (expanded) {
      known = 1;
      for (std::size_t k = 0; k < a.size; ++k)
        if (single_[static_cast<std::size_t>(a.expansion[k])] != 1) known = 0;
      continue;
    }
    stack.push_back({id, true});
    for (std::size_t k = 0; k < a.size; ++k)
      if (single_[static_cast<std::size_t>(a.expansion[k])] < 0)
        stack.push_back({a.expansion[k], false});
  }
  return single_[static_cast<std::size_t>(name)] == 1;
}

}  // namespace qorm::constraints
