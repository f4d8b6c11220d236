// The diagnosis options of the constraint bases' actions.
#include "constraints/constraint_diagnosis.h"

#include "constraints/joint_inconsistency.h"
#include "constraints/joint_redundancy.h"

namespace qorm::constraints {
namespace {

std::optional<store::ActionResult> result(bool reported) {
  if (!reported) return std::nullopt;
  return store::ActionResult{};
}

}  // namespace

std::optional<store::ActionResult> constraint_base_diagnosis(Session& s, int option) {
  if (s.store.nazwa_re.empty() || s.store.nazwa_og.empty()) return std::nullopt;
  switch (option) {
    case 5:
      return result(pisz_sprzecznosc_2(s));
    case 6:
      return result(pisz_nadmiar_2p(s));
    default:
      return std::nullopt;
  }
}

std::optional<store::ActionResult> uncertain_constraint_base_diagnosis(Session& s, int option) {
  if (s.store.nazwa_re.empty() || s.store.nazwa_op.empty()) return std::nullopt;
  switch (option) {
    case 6:
      return result(pisz_sprzecznosc_2p(s));
    case 7:
      return result(pisz_nadmiar_2pp(s));
    default:
      return std::nullopt;
  }
}

}  // namespace qorm::constraints
