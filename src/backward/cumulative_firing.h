// Firing of the cumulative rules of a goal's positive form, one contribution per rule.
#pragma once

#include <string>

#include "backward/clause.h"
#include "backward/session.h"

namespace qorm::backward {

// Fires every pending rule of the goal's positive form X whose conditions can be evaluated,
// recording its contribution for the goal (negated for a negated goal), taking it off X's
// pending list and announcing it. Gives no answer: the group's resultant comes after.
Outcome fire_cumulative_rules(Session& s, const std::string& goal);

}  // namespace qorm::backward
