// The diagnosis options of the model-base action.
#include "verification/model_base_diagnosis.h"

#include <string>

#include "verification/diagnosed_tests.h"
#include "verification/model_reports.h"

namespace qorm::verification {

// Each report counts as shown once it has been written, whether its save then succeeds or not.
std::optional<store::ActionResult> model_base_diagnosis(Session& s, int option) {
  if (option == kModelBaseInconsistencyReport) {
    const facts::Str* base = diagnosed_model_base(s);
    if (base == nullptr) return std::nullopt;
    const std::string text = " Inconsistencies for model base  " + base->value;
    const bool written = pisz_sprzecznosc_mz(s);
    record_diagnosed(s, kModelTest);
    if (!written) return std::nullopt;
    return store::ActionResult{{""}, text};
  }
  if (option == kJointModelRuleInconsistencyReport) {
    const facts::Str* model_base = s.store.nazwa_mo.first();
    const facts::Str* rule_base = s.store.nazwa_re.first();
    if (model_base == nullptr || rule_base == nullptr) return std::nullopt;
    const std::string text = " Joint inconsistencies of model base " + model_base->value +
                             " and rule base " + rule_base->value;
    const bool written = pisz_sprzecznosc_mr(s);
    record_diagnosed(s, kJointModelTest);
    if (!written) return std::nullopt;
    return store::ActionResult{{""}, text};
  }
  return std::nullopt;
}

}  // namespace qorm::verification
