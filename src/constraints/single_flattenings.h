// SingleFlattenings: the rules that surely have exactly one flattening, told without flattening
// them: every name below them has one way down.
#pragma once

#include <vector>

#include "constraints/session.h"
#include "verification/rule_index.h"

namespace qorm::constraints {

class SingleFlattenings {
 public:
  // The index must outlive this.
  SingleFlattenings(Session& s, const verification::RuleIndex& index);

  // True only when every run of the rule ends and each condition, and each name below it, has
  // exactly one alternative.
  bool of(const verification::IndexedRule& rule) const;

 private:
  bool single(verification::NameId name) const;

  Session& s_;
  const verification::RuleIndex& index_;
  mutable std::vector<signed char> single_;  // by name: -1 not known yet, 0 or 1
};

}  // namespace qorm::constraints
