// The declared facts at the start of a consultation: recorded in the CF store, and the exclusive
// partners of each completed.
#pragma once

#include <string>

#include "inference/session.h"
#include "store/bases.h"

namespace qorm::inference {

// Completes the exclusive partners of the declared fact x, already recorded at v: the other
// members of its exact constraint, or the user's CFs for the members of its uncertain
// constraint that have none; outside every constraint only the negation of x. Fails for a v
// outside [-1, 1] and when a false member of a larger exact constraint finds no true one.
bool uzupelnienie_wykluczajacych(Session& s, const std::string& x, double v);

// Seeds the working memory at the start of either consultation, from the bases: records each
// declared fact with its negation at the opposite CF, then completes the exclusive partners of
// those that stand at their declared CF; the same for the m_facts; then fixes the known argument
// values, a name declared twice getting two values. A fact whose CF text is no number takes no
// part; a name recorded already, by an earlier fact or a completion, keeps its CF and gets no
// completion, and so does a negation recorded already.
//
// The engines tell apart whether a declared name stands at its declared CF: backward chaining
// asks whether any row of the name holds that CF, forward chaining whether its resultant (the
// first row) does. They differ only where a completion appended a second row of a declared name.
enum class StandsAtDeclaredCf { kAnyRow, kResultant };
void seed_working_memory(Session& s, StandsAtDeclaredCf stands);

// The search for a member declared false in the exact constraint `members`: when another member
// stands at 1, the members still without a CF become false. Fails when none stands at 1.
bool szukaj_w_liscie(Session& s, const std::string& x, const facts::Strings& members);

}  // namespace qorm::inference
