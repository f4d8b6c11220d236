// Cases 1 to 3 of the cycle: firing a cumulative rule, firing a disjunctive rule, skipping a
// disjunctive rule whose conditions and CF are both not above 0.
#pragma once

#include "forward/session.h"

namespace qorm::forward {

// Each tries its candidates in rule-table order and is true once one of them has committed.
bool fire_cumulative_rule(Session& s);
bool fire_disjunctive_rule(Session& s);
bool skip_disjunctive_rule(Session& s);

}  // namespace qorm::forward
