// PairBound: whether any flattening of a rule can hold two members of one constraint, told from
// the askable names the conditions below it may reach, without flattening it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "constraints/constraint_index.h"
#include "constraints/session.h"
#include "verification/rule_index.h"

namespace qorm::constraints {

// Two members meet in a flattening only where two different conditions of one list, the rule's
// own or the names one alternative puts in place of a condition, lead to them: at the rule
// itself, or within a condition below it. What each name holds within is worked out once.
class PairBound {
 public:
  // With the flattening bounds off (the reference walk), every rule may hold a pair. The index
  // and the constraints must outlive this.
  PairBound(Session& s, const verification::RuleIndex& index, const ConstraintIndex& constraints);

  // True only when the rule surely gives no finding: no two of its conditions, nor any condition
  // below it, lead to two members of one constraint. How its runs end is another matter
  // (verification::run_end).
  bool holds_no_pair(const verification::IndexedRule& rule);

 private:
  // A member's bit in the sets of reachable names.
  struct Bit {
    std::size_t word = 0;
    std::uint64_t mask = 0;
  };
  using Constraints = std::vector<std::uint64_t>;  // one bit a constraint

  // The constraints two different names of `list` lead to two members of.
  void meeting_across(std::span<const NameId> list, Constraints& out);
  // The constraints whose two members meet within a flattening of `name`: within the names of
  // its group (those that lead to one another), or of a group below, worked out first.
  const Constraints& meeting_within(NameId name);

  Session& s_;
  const verification::RuleIndex& index_;
  bool bounding_ = false;
  std::size_t words_ = 0;                  // of a set of constraints
  std::vector<std::vector<Bit>> members_;  // by constraint: the distinct members with a bit
  std::vector<Constraints> within_;        // by group, once worked out
  std::vector<char> known_;                // by group: whether `within_` is worked out
};

}  // namespace qorm::constraints
