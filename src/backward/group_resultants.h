// The resultant of a goal's complete group of rules: reported, shown, recorded and returned.
#pragma once

#include <string>

#include "backward/clause.h"
#include "backward/session.h"

namespace qorm::backward {

// Once the cumulative group of the goal's positive form has no rule pending and the goal has no
// resultant: the combination of the goal's own contributions, 0 for a full contradiction.
Outcome resultant_of_cumulative_group(Session& s, const std::string& goal);

// Once the disjunctive group of the goal has no rule pending: its largest contribution (of the
// rules with a positive condition CF, when the signs are mixed).
Outcome resultant_of_disjunctive_group(Session& s, const std::string& goal);

// Once the disjunctive group of the goal's negation has no rule pending: the smallest of the
// goal's mirrored contributions (of the rules with a condition CF of 0 or below, when the
// signs are mixed).
Outcome resultant_of_negated_disjunctive_group(Session& s, const std::string& goal);

}  // namespace qorm::backward
