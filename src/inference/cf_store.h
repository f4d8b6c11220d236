// Recording of CFs in the resultant store: declared conditions with their constraints, and the
// resultants of conclusions.
#pragma once

#include <string>

#include "inference/session.h"

namespace qorm::inference {

// Records the CF declared for condition k, with its negation where no constraint takes over, and
// completes the other members of its exact or uncertain constraint (setting them or asking the
// user); a condition that no case of the constraints takes is recorded with its negation. A
// condition that already has a resultant is accepted only at 1 when it stands at 1. Fails when
// the CF does not fit the constraint or the completion fails; what was appended before the
// failure stays.
bool pamietaj(Session& s, const std::string& k, double cf);

// The two members k and x of an exact constraint: 1 makes x -1, -1 makes x 1, each with its
// negation. Fails for any other CF.
bool ustal_cf(Session& s, const std::string& k, double cf, const std::string& x);

// Records the resultant of a conclusion: the first rows of k and of its negation are replaced by
// new ones at the end. Then lists the facts and argument values determined so far. Fails when k
// has a row but its negation has none (k then keeps its new row and nothing is listed).
bool pamietaj_wniosek_wypadkowy(Session& s, const std::string& k, double cf);
// The same for the name numbered k by the resultant table.
bool pamietaj_wniosek_wypadkowy(Session& s, NameId k, double cf);

}  // namespace qorm::inference
