// The diagnosis options of the rule-base action.
#include "verification/rule_base_diagnosis.h"

#include <string>

#include "store/bases.h"
#include "verification/diagnosed_tests.h"
#include "verification/reports.h"

namespace qorm::verification {
namespace {

// The redundancy report is written once per load: its pairs go with it. Chosen again, or after a
// load that did not test for redundancies, the command says so and how to test.
bool nothing_to_report(Session& s) {
  const facts::Str* loaded = s.store.nazwa_re.first();
  const std::string name = loaded == nullptr ? "" : loaded->value;
  const bool reported = store::holds(s.verification.jest_nadmiar, "YES");
  const std::string state = reported ? "have been reported" : "have not been tested";
  s.port.pane_write(" The redundancies of rule base " + name + " " + state +
                    ". To test again, load the Rule Base again and accept its test for "
                    "redundancies.\n");
  s.port.note("Attention!", "The redundancies of Augmented Uncertain Rule Base\n   " + name + "\n" +
                                state +
                                ".\n\nTo test again, load the Rule Base again\nand accept its "
                                "test for redundancies.");
  return true;
}

bool report(Session& s, int option) {
  switch (option) {
    case kExternalInconsistencyReport: {
      const bool written = pisz_sprzecznosc_1z(s);
      if (!s.store.nazwa_re.empty()) record_diagnosed(s, kExternalTest);
      return written;
    }
    case kInternalInconsistencyReport:
      return pisz_sprzecznosc_1w(s);
    case kRedundancyReport:
      // Run once, not once more for each pair still stored after a failed run: the pairs stay
      // stored when the save is cancelled, and a second run would print them all again.
      if (s.verification.reguly_nadmiarowe_n1.empty()) return nothing_to_report(s);
      return pisz_nadmiar_p(s);
    default:
      return false;
  }
}

}  // namespace

std::optional<store::ActionResult> rule_base_diagnosis(Session& s, int option) {
  if (!report(s, option)) return std::nullopt;
  return store::unused_result();
}

}  // namespace qorm::verification
