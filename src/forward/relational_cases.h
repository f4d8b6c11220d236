// Cases 12 to 15 of the cycle: applying a relational model, whose relation gives its conclusion,
// or the negation of it, the CF the user declares.
#pragma once

#include "forward/session.h"

namespace qorm::forward {

// Each applies the first model of its kind, in table order, that may be applied now and whose
// relation holds (the first and third) or does not (the second and fourth); true once one has.
bool apply_basic_relation_true(Session& s);      // case 12
bool apply_basic_relation_false(Session& s);     // case 13
bool apply_interval_relation_true(Session& s);   // case 14
bool apply_interval_relation_false(Session& s);  // case 15

}  // namespace qorm::forward
