// Cases 12 to 15 of the cycle: applying a relational model, whose relation gives its conclusion,
// or the negation of it, the CF the user declares.
#pragma once

#include "forward/session.h"

namespace qorm::forward {

// Each applies the first model of its kind, in table order, that may be applied now and whose
// relation holds (the first and third) or does not (the second and fourth); true once one has.
bool relacja_podstawowa_spelniona(Session& s);      // case 12
bool relacja_podstawowa_niespelniona(Session& s);   // case 13
bool relacja_przedzialowa_spelniona(Session& s);    // case 14
bool relacja_przedzialowa_niespelniona(Session& s); // case 15

}  // namespace qorm::forward
