// Flattening: one flattening of a condition list, and how a run of flattening ended.
#pragma once

#include <vector>

#include "store/bases.h"
#include "verification/rule_index.h"

namespace qorm::verification {

// One flattening: `flat`, the askable conditions, each once; `used`, the numbers of the rules
// used, most recent first, 0 where a condition stayed because it is askable, each number once.
// The rules used of a flattened rule are `used` without 0, reversed (`rules_used`).
struct Flattening {
  std::vector<NameId> flat;
  facts::Ints used;
};

facts::Ints rules_used(const facts::Ints& used);

// How a flattening run ended.
enum class FlatteningEnd {
  kDone,        // every flattening was visited (there may have been none)
  kAccepted,    // the visitor stopped the run
  kCut,         // a flattening could not end: a pass gave a list an earlier pass of the same
                // flattening gave, or the passes outnumbered the rules, or the bounds showed that
                // the walk would come to such a pass before its next flattening; nothing follows
  kOverBudget,  // the budget was spent
};

}  // namespace qorm::verification
