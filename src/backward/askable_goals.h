// Goals answered by the user: askable conditions and their negations.
#pragma once

#include <string>

#include "backward/clause.h"
#include "backward/session.h"

namespace qorm::backward {

// Asks the user for the CF of the goal until an answer is accepted, and returns it.
double pytaj_0(Session& s, const std::string& goal);

// A positive goal in the askable list, or a negated one whose positive form is there: the
// user's answer for the goal itself.
Outcome askable_goal(Session& s, const std::string& goal);

}  // namespace qorm::backward
