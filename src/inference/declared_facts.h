// The completion of the exclusive partners of the declared facts when a consultation starts.
#pragma once

#include <string>

#include "session/session.h"
#include "store/bases.h"

namespace qorm::inference {

// Completes the exclusive partners of the declared fact x, already recorded at v: the other
// members of its exact constraint, or the user's CFs for the members of its uncertain
// constraint that have none; outside every constraint only the negation of x. Fails for a v
// outside [-1, 1] and when a false member of a larger exact constraint finds no true one.
bool uzupelnienie_wykluczajacych(Session& s, const std::string& x, double v);

// The search for a member declared false in the exact constraint `members`: when another member
// stands at 1, the members still without a CF become false. Fails when none stands at 1.
bool szukaj_w_liscie(Session& s, const std::string& x, const facts::Strings& members);

}  // namespace qorm::inference
