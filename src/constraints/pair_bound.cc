// The pair bound over the reachable askable names of each rule.
#include "constraints/pair_bound.h"

#include <algorithm>
#include <span>

#include "verification/flattenings.h"
#include "verification/splaszcz.h"

namespace qorm::constraints {

PairBound::PairBound(Session& s, const verification::RuleIndex& index,
                     const ConstraintIndex& constraints)
    : s_(s), index_(index), bounding_(s.verification.flattenings.bounding) {
  if (!bounding_) return;
  verification::FlatteningBounds& bounds = verification::current_bounds(s);
  for (const std::vector<NameId>& ids : constraints.members) {
    std::vector<Bit>& bits = members_.emplace_back();
    std::vector<NameId> distinct;
    for (NameId id : ids)
      if (id >= 0 && std::find(distinct.begin(), distinct.end(), id) == distinct.end())
        distinct.push_back(id);
    for (NameId id : distinct) {
      const verification::NameBits of = bounds.bits_of(std::span<const NameId>(&id, 1));
      const auto word = std::find_if(of.begin(), of.end(), [](std::uint64_t w) { return w != 0; });
      if (word != of.end())
        bits.push_back({.word = static_cast<std::size_t>(word - of.begin()), .mask = *word});
    }
  }
}

bool PairBound::holds_no_pair(const verification::IndexedRule& rule) const {
  if (!bounding_) return false;
  // A rule of askable conditions only is its own flattening, repeats and all.
  std::vector<NameId> sorted = rule.conditions;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return false;
  verification::FlatteningBounds& bounds = verification::current_bounds(s_);
  if (!bounds.ends_within(rule.conditions, verification::pass_limit(index_))) return false;
  const verification::NameBits reach = bounds.reach(rule.conditions);
  for (const std::vector<Bit>& bits : members_) {
    int reached = 0;
    for (const Bit& b : bits)
      if ((reach[b.word] & b.mask) != 0 && ++reached == 2) return false;
  }
  return true;
}

}  // namespace qorm::constraints
