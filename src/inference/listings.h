// The listings that explanations interleave with their text: established and declared argument
// values, the conditions of an applied rule; and the product of a list of reals.
#pragma once

#include <string>
#include <vector>

#include "inference/session.h"

namespace qorm::inference {

// At the high level of detail: the argument values fixed so far (numeric literals that stand
// for their own value left out), in the window, the report and, when there are any, the step
// dialog. At the low level: two line ends. Always succeeds.
void przedstawienie_zmiennych(Session& s);

// The argument values the model base declares, at any level of detail, always with the step
// dialog (even when there are none).
void przedstawienie_zmiennych_pierwotnych(Session& s);

// Each condition that has a resultant CF, as "    name(CF)": side by side on the current
// report line, which the caller ends, and one step-dialog line each. Conditions without a
// resultant are left out.
void pokazanie_listy_warunkow(Session& s, const std::vector<std::string>& conditions);
// One condition of pokazanie_listy_warunkow; `line` starts its dialog line.
void jest_ustalone(Session& s, const std::string& condition, const std::string& line);

// ((1.0 * v1) * v2) * ... in list order; 1.0 for the empty list.
double iloczyn_listy(const std::vector<double>& values);

}  // namespace qorm::inference
