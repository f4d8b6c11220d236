// Cases 4 to 7 of the cycle: the resultant CF of a conclusion once all its rules have been applied.
#pragma once

#include "forward/session.h"

namespace qorm::forward {

// Each combines the first complete group of its kind whose conclusion has no resultant yet,
// in the order the groups were completed; true once one has been combined.
bool grupa_kumulatywna(Session& s);           // case 4: P·N is not -1.0
bool grupa_kumulatywna_znoszaca(Session& s);  // case 5: P·N is -1.0, the resultant is 0.0
bool grupa_dysjunktywna(Session& s);          // case 6: condition CFs of one sign
bool grupa_dysjunktywna_mieszana(Session& s); // case 7: condition CFs of both signs

}  // namespace qorm::forward
