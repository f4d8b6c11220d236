// Goals that are the result of an arithmetic model: computed once, then they hold with CF 1.
#pragma once

#include <string>

#include "backward/clause.h"
#include "backward/session.h"

namespace qorm::backward {

// The basic, extended, linear and polynomial models of the goal in this order, each kind's
// computing then blocking alternative: the first model that computes the goal fixes its value
// and answers 1.0; the first singular model whose go-ahead condition fails is removed and
// reported, and the goal fails.
Outcome arithmetic_model_goal(Session& s, const std::string& goal);

}  // namespace qorm::backward
