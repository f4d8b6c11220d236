// Whether some flattening of one list of conditions may lie within some flattening of another,
// asked of the clause solver without walking the flattenings of either.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "verification/clause_solver.h"
#include "verification/rule_index.h"

namespace qorm::verification {

// The answer is kNo only when no flattening of `inner` has all its names among those of a
// flattening of `outer`; kYes when one may (on bases whose conditions each sit at one depth below
// the rule, it surely does). Then `inner_names` and `outer_names` tell, by name, the names an
// example of the two reaches: the flattenings of each list made of its own names alone are where
// to look for a real pair. Both lists must end within the passes of splaszcz
// (FlatteningBounds::ends_within). The search gives up, with kUnknown, after `conflicts`
// conflicts.
struct Nesting {
  Satisfiable answer = Satisfiable::kUnknown;
  std::vector<char> inner_names;
  std::vector<char> outer_names;
};
Nesting may_lie_within(const RuleIndex& index, std::span<const NameId> inner,
                       std::span<const NameId> outer, std::uint64_t conflicts);

}  // namespace qorm::verification
