// Indexes of the loaded bases by the names that goals are looked up by.
#pragma once

#include "session/session.h"

namespace qorm::backward {

// Rebuilds the rules by conclusion, the disjunctive declarations, the askable conditions and
// the model results from the loaded bases. The rule base does not change during a consultation,
// and a model removed since only leaves its result listed, so one build serves a consultation.
void index_bases(Session& s);

}  // namespace qorm::backward
