// Exclusive conditions among the declared facts: their completion when a consultation starts,
// and the test that two members of one exact constraint are not both declared true.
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

// Fails after reporting it when the declared fact (n, t), t reading 1, shares an exact
// constraint with another fact declared with the very same text; this sets
// `blad_wykluczajacych`. Otherwise fails only while that flag is set. The second works on m_facts.
bool testuj_wykluczajace(Session& s, const std::string& n, const std::string& t);
bool testuj_m_wykluczajace(Session& s, const std::string& n, const std::string& t);

}  // namespace qorm::inference
