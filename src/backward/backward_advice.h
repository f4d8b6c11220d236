// The advice offered at the end of a backward consultation: the advice text attached to a rule
// or to the relational model that concludes the hypothesis.
#pragma once

#include <string>

#include "backward/session.h"

namespace qorm::backward {

// Offers, one question each, the advice entries of the rules concluding `hypothesis` (rules in
// table order, whatever their display semaphore), or, when no such rule has one, those of its
// relational model, and shows the first accepted advice file that can be read in the advice
// viewer. When every offer is refused or has no file, the message window says "    NO". Asks
// nothing when there is no advice.
void udziel_rady_wstecz(Session& s, const std::string& hypothesis);

}  // namespace qorm::backward
