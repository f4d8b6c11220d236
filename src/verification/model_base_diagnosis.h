// The diagnosis options of the model-base action, which the diagnosis commands run.
#pragma once

#include <optional>

#include "store/action_result.h"
#include "verification/session.h"

namespace qorm::verification {

// The options, each by the report it writes.
enum ModelBaseDiagnosis : int {
  kModelBaseInconsistencyReport = 7,
  kJointModelRuleInconsistencyReport = 8,
};

// Option 7 writes the report on the model base refused by its verdict (while its name is kept)
// or on the findings so far of a model-base test stopped before its end,
// option 8 the report on the joint inconsistencies of the loaded model base and rule base. The
// result of an option whose report succeeded: one empty line and the report's heading; nullopt
// when it failed, when what it needs is missing, and for any other option. A report written
// records its test as diagnosed, also when its save then fails.
std::optional<store::ActionResult> model_base_diagnosis(Session& s, int option);

}  // namespace qorm::verification
