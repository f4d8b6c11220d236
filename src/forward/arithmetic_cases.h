// Cases 8 to 11 of the cycle: applying a basic, extended, linear or polynomial arithmetic model.
#pragma once

#include "forward/session.h"

namespace qorm::forward {

// Each applies the first model of its table, in table order, that may be applied now: it fixes
// the model's result and marks the model applied. True once one has been applied.
bool apply_basic_model(Session& s);       // case 8
bool apply_extended_model(Session& s);    // case 9
bool apply_linear_model(Session& s);      // case 10
bool apply_polynomial_model(Session& s);  // case 11

}  // namespace qorm::forward
