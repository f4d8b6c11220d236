// The diagnosis options of the two constraint bases' actions, which the joint diagnosis
// commands run.
#pragma once

#include <optional>

#include "constraints/session.h"
#include "store/action_result.h"

namespace qorm::constraints {

// The options of each constraint base, by the joint report they write.
enum ExactConstraintDiagnosis : int {
  kExactJointInconsistencyReport = 5,
  kExactJointRedundancyReport = 6,
};
enum UncertainConstraintDiagnosis : int {
  kUncertainJointInconsistencyReport = 6,
  kUncertainJointRedundancyReport = 7,
};

// Exact constraint base: option 5 writes the joint inconsistency report, option 6 the joint
// redundancy report. Each needs a rule base and an exact constraint base loaded, and says so
// when one is missing. The result of an option whose report succeeded; nullopt when it failed or
// could not start, and for any other option.
std::optional<store::ActionResult> constraint_base_diagnosis(Session& s, int option);

// Uncertain constraint base: options 6 and 7, the same with the uncertain constraint base.
std::optional<store::ActionResult> uncertain_constraint_base_diagnosis(Session& s, int option);

}  // namespace qorm::constraints
