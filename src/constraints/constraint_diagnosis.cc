// The diagnosis options of the constraint bases' actions.
#include "constraints/constraint_diagnosis.h"

#include <string>

#include "constraints/joint_inconsistency.h"
#include "constraints/joint_redundancy.h"

namespace qorm::constraints {
namespace {

std::optional<store::ActionResult> result(bool reported) {
  if (!reported) return std::nullopt;
  return store::ActionResult{};
}

// A diagnosis whose bases are not both loaded (a later rule-base load clears the constraint
// bases, and a refused one the rule base) says which to load instead of doing nothing.
std::nullopt_t bases_missing(Session& s, const std::string& constraint_base) {
  s.port.pane_write(" The joint diagnosis needs the Rule Base and the " + constraint_base +
                    " loaded. Load them and choose the diagnosis again.\n");
  s.port.note("Attention!", "The joint diagnosis needs the Rule Base\nand the " + constraint_base +
                                " loaded.\n\nLoad them and choose the diagnosis again.");
  return std::nullopt;
}

}  // namespace

std::optional<store::ActionResult> constraint_base_diagnosis(Session& s, int option) {
  if (s.store.nazwa_re.empty() || s.store.nazwa_og.empty())
    return bases_missing(s, "Exact Constraint Base");
  switch (option) {
    case kExactJointInconsistencyReport:
      return result(pisz_sprzecznosc_2(s));
    case kExactJointRedundancyReport:
      return result(pisz_nadmiar_2p(s));
    default:
      return std::nullopt;
  }
}

std::optional<store::ActionResult> uncertain_constraint_base_diagnosis(Session& s, int option) {
  if (s.store.nazwa_re.empty() || s.store.nazwa_op.empty())
    return bases_missing(s, "Uncertain Constraint Base");
  switch (option) {
    case kUncertainJointInconsistencyReport:
      return result(pisz_sprzecznosc_2p(s));
    case kUncertainJointRedundancyReport:
      return result(pisz_nadmiar_2pp(s));
    default:
      return std::nullopt;
  }
}

}  // namespace qorm::constraints
