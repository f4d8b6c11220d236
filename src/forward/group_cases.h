// Cases 4 to 7 of the cycle: the resultant CF of a conclusion once all its rules have been applied.
#pragma once

#include "forward/session.h"

namespace qorm::forward {

// Each combines the first complete group of its kind whose conclusion has no resultant yet,
// in the order the groups were completed; true once one has been combined.
bool combine_cumulative_group(Session& s);             // case 4: P·N is not -1.0
bool combine_cancelling_cumulative_group(Session& s);  // case 5: P·N is -1.0, the resultant is 0.0
bool combine_disjunctive_group(Session& s);            // case 6: condition CFs of one sign
bool combine_mixed_disjunctive_group(Session& s);      // case 7: condition CFs of both signs

}  // namespace qorm::forward
