// The close of the explanations that ask for the CF of a negated conclusion: the negated
// relation, over the argument names and over the values, and the step dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "explanation/session.h"

namespace qorm::explanation {

// Writes "    a op b" over the names and over the values, then shows `dialog` followed by the
// same two lines under the heading "Determine the certainty factor for the negated conclusion".
// Fails, before any dialog line is added, when the report text cannot be written.
bool show_negated_relation(Session& s, std::vector<std::string> dialog, const std::string& name_a,
                           const std::string& op, const std::string& name_b, double value_a,
                           double value_b);

// The same for an extended model, whose negated relation is a violated bound of its interval
// relation over the values (v1, v2, v3) of its three arguments: the left bound first; when
// `go_on` (the caller's next step) fails and the right bound is violated as well, the right one
// is shown and `go_on` run again. True once `go_on` succeeds (an empty `go_on` always does);
// false when no bound is violated.
bool show_violated_bound(Session& s, const facts::model_e& m, double v1, double v2, double v3,
                         const std::vector<std::string>& dialog,
                         const std::function<bool()>& go_on);

}  // namespace qorm::explanation
