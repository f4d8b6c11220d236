// The diagnosis options of the rule-base action.
#include "verification/rule_base_diagnosis.h"

#include "verification/reports.h"

namespace qorm::verification {
namespace {

bool report(Session& s, int option) {
  switch (option) {
    case 6:
      return pisz_sprzecznosc_1z(s);
    case 9:
      return pisz_sprzecznosc_1w(s);
    case 7:
      // Run once, not once more for each pair still stored after a failed run: the pairs stay
      // stored when the save is cancelled, and a second run would print them all again.
      return !s.verification.reguly_nadmiarowe_n1.empty() && pisz_nadmiar_p(s);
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
