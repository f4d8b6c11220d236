// FlatteningCounts: how many flattenings a rule may have at most, told without flattening it.
#pragma once

#include <vector>

#include "constraints/session.h"
#include "verification/rule_index.h"

namespace qorm::constraints {

// Each pass replaces every condition that is not askable by one of its alternatives, a name
// that recurs within a pass once: so a rule has at most as many flattenings as the choices of
// every occurrence of every name below it, each on its own, which a product over the conditions
// and a sum over the alternatives count.
class FlatteningCounts {
 public:
  // The index must outlive this.
  FlatteningCounts(Session& s, const verification::RuleIndex& index);

  // The bound for a rule whose runs all end; 0 (nothing known) for any other rule.
  double at_most(const verification::IndexedRule& rule);

 private:
  double of(verification::NameId name);

  Session& s_;
  const verification::RuleIndex& index_;
  std::vector<double> count_;  // by name: -1 not known yet
};

}  // namespace qorm::constraints
