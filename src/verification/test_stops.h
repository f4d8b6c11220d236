// What a verification test tells the user when it cannot go on as usual: a rule whose
// flattening does not end, and a test of the rule base or the model base stopped at its budget.
#pragma once

#include <string>

#include "verification/session.h"

namespace qorm::verification {

// Names rule `no` in the message window as one that cannot be flattened; the caller goes on
// without it.
void report_unflattenable_rule(Session& s, int no);

// Tells, in the message window and a note, that `work` (such as "The test for redundancies")
// was stopped at its work budget and how to make the rule base smaller. The rule base stays
// loaded.
void report_stopped(Session& s, const std::string& work);

// report_stopped for a load-time test, which is then recorded in `stopped_test`.
void report_stopped_test(Session& s, const std::string& test);

// Tells, in the message window and a note, that `test` of the model base being loaded was stopped
// at its work budget and how to make the bases smaller, and unloads the model base with what its
// tests found so far: a model base that could not be verified is not kept for chaining. Its file
// is not touched.
void report_stopped_model_test(Session& s, const std::string& test);

}  // namespace qorm::verification
