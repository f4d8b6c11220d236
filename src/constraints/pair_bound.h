// PairBound: whether any flattening of a rule can hold two members of one constraint, told from
// the askable names its flattenings may reach, without flattening it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "constraints/constraint_index.h"
#include "constraints/session.h"
#include "verification/rule_index.h"

namespace qorm::constraints {

class PairBound {
 public:
  // With the flattening bounds off (the reference walk), every rule may hold a pair.
  PairBound(Session& s, const verification::RuleIndex& index, const ConstraintIndex& constraints);

  // True only when the rule surely gives no finding: its flattenings all end, none repeats a
  // name, and no constraint has two members that they may reach.
  bool holds_no_pair(const verification::IndexedRule& rule) const;

 private:
  // A member's bit in the sets of reachable names.
  struct Bit {
    std::size_t word = 0;
    std::uint64_t mask = 0;
  };

  Session& s_;
  const verification::RuleIndex& index_;
  bool bounding_ = false;
  std::vector<std::vector<Bit>> members_;  // by constraint: the distinct members with a bit
};

}  // namespace qorm::constraints
