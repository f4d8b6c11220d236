// Firing and skipping of the disjunctive rules of a goal's positive form.
#pragma once

#include <string>

#include "backward/clause.h"
#include "backward/session.h"

namespace qorm::backward {

// Fires every pending rule of the disjunctive conclusion X (the goal's positive form) whose
// condition CF or rule CF is above 0: both contributions of the rule (for X and, mirrored, for
// nX) and its disjunct entry under the goal, then its announcement. Gives no answer.
Outcome fire_disjunctive_rules(Session& s, const std::string& goal);

// Takes off X's pending list every rule whose condition CF and rule CF are both 0 or below,
// recording nothing for it but the reason, told to the user. Gives no answer.
Outcome skip_disjunctive_rules(Session& s, const std::string& goal);

}  // namespace qorm::backward
