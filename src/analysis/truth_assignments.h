// The truth-assignment test: whether the conclusions of the rules under test exclude one another.
#pragma once

#include <vector>

#include "analysis/session.h"

namespace qorm::analysis {

// `wyznacz_reguly_wszystkie`: the lists of `regula_do_generowania_prawdy`, in table order; each
// is one truth assignment of the test.
std::vector<ConditionIds> wyznacz_reguly_wszystkie(const Session& s);

// `testuj`: under each truth assignment in order, counts the `regula_do_testowania` facts whose
// conditions all hold and, when the count refutes the exclusion that the first `opcja` fact asks
// for, records that option's flag as "NO" (once; a flag is never removed here). A condition holds
// when the assignment holds it, and every condition holds when no exclusion list (an
// `exclusive_models` list or an exact constraint) holds any condition of the assignment. Fails,
// keeping the flags recorded so far, at the first assignment with a condition that no
// `exclusive_models` list holds while there is no exact constraint: it cannot be formed.
bool testuj(Session& s, const std::vector<ConditionIds>& assignments);

}  // namespace qorm::analysis
