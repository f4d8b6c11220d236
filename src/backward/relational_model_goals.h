// Goals concluded by a relational model: the user declares the CF of the conclusion that the
// relation supports, and both names are recorded.
#pragma once

#include <string>

#include "backward/clause.h"
#include "backward/session.h"

namespace qorm::backward {

// The basic models, then the extended ones, of the goal's positive form X: the first one whose
// go-ahead condition holds, not yet applied, with values for its arguments, is applied, a model
// whose relation holds before one whose relation does not; the goal gets the declared CF, or
// its opposite. A singular model of the goal whose go-ahead condition fails is removed and the
// consultation blocked.
Outcome relational_model_goal(Session& s, const std::string& goal);

}  // namespace qorm::backward
