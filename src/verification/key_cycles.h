// KeyCycles: which names of a rule base lie on a cycle of rules, counting a name and its
// negations as one, so that the external-inconsistency walk enters only what can lead back.
#pragma once

#include <vector>

#include "verification/components.h"
#include "verification/rule_index.h"

namespace qorm::verification {

// A finding of the walk is a condition equal to the target or its negation, and all of these
// share the target's key (the name without its leading "n"s), which the negated descent keeps.
// So the keys met on the way from a root's conclusion to a finding lie on one cycle of the graph
// from the key of each rule's conclusion to the keys of its conditions: a root whose key lies on
// no cycle has no finding, and a walk need only enter names whose key lies in the strongly
// connected component of the root's key. The index must outlive this.
class KeyCycles {
 public:
  explicit KeyCycles(const RuleIndex& index);

  NameId key(NameId name) const { return index_.name(name).key; }
  // Whether a walk from a root of key `root_key` may find anything.
  bool on_cycle(NameId root_key) const;
  // Whether a walk from a root of key `root_key` may find anything below `name`.
  bool may_lead_back(NameId name, NameId root_key) const;

 private:
  const RuleIndex& index_;
  Components components_;  // of the graph of keys
};

}  // namespace qorm::verification
