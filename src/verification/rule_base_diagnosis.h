// The diagnosis options of the rule-base action, which the diagnosis commands run.
#pragma once

#include <optional>

#include "store/action_result.h"
#include "verification/session.h"

namespace qorm::verification {

// The options, each by the report it writes.
enum RuleBaseDiagnosis : int {
  kExternalInconsistencyReport = 6,
  kRedundancyReport = 7,
  kInternalInconsistencyReport = 9,
};

// Option 6 writes the external-inconsistency report, option 9 the internal-inconsistency report
// and option 7, while a redundant pair is stored, the redundancy report. The result of an option
// whose report succeeded; nullopt when it failed, and for any other option. The external report
// written on a loaded rule base records its test as diagnosed, also when its save then fails.
std::optional<store::ActionResult> rule_base_diagnosis(Session& s, int option);

}  // namespace qorm::verification
