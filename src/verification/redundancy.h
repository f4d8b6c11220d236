// Redundancy of the rule base: two rules of one conclusion whose flattened conditions are one
// a subset of the other.
#pragma once

#include "verification/session.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// The load-time test: explains it, asks whether to run it and gives the verdict. Succeeds when no
// rule base is loaded, when the user declines, when the base has no redundant rules, after
// reporting that it may have some, and after a test stopped at its budget.
bool testuj_nadmiar_p(Session& s);

// The verdict: searches while no pair is stored, then tells what was found.
bool informuj_nadmiar_p(Session& s);

// The search over every pair of rules with one conclusion and all their flattenings: appends a
// `reguly_nadmiarowe_n1` pair and a `para_splaszczona_n1` record for each hit and sets
// `jest_nadmiar`. Only rules of one conclusion are compared. Succeeds when no pair is stored
// afterwards; `stopped` tells whether the budget was spent first.
bool wyznacz_nadmiar_p(Session& s, WorkBudget& budget, bool& stopped);

}  // namespace qorm::verification
