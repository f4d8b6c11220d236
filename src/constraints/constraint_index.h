// The constraints of one base by the names of the rule index, so that a search meeting a
// condition finds the constraints that hold it without scanning them all.
#pragma once

#include <unordered_map>
#include <vector>

#include "constraints/session.h"
#include "verification/rule_index.h"

namespace qorm::constraints {

using verification::NameId;

// A constraint that holds a name, and how many times its list holds it.
struct Holding {
  int constraint = 0;  // position in the constraint table
  int count = 0;
};

// Built from the constraint table as it stands; the positions are those of the table. A member
// that no rule names gets no id: no flattening can hold it.
struct ConstraintIndex {
  std::vector<facts::constraint> rows;                  // the constraints, in base order
  std::vector<std::vector<NameId>> members;             // each row's members as ids, -1 for none
  std::vector<std::vector<Holding>> holding;            // by name id, positions ascending
  std::unordered_map<int, std::vector<int>> by_number;  // positions of each number, ascending

  const std::vector<Holding>& holders(NameId id) const {
    return holding[static_cast<std::size_t>(id)];
  }
  const std::vector<int>& numbered(int no) const;
};

ConstraintIndex build_constraint_index(const verification::RuleIndex& index,
                                       const FactTable<facts::constraint>& constraints);

}  // namespace qorm::constraints
