// The names and flags the joint verdicts and reports read.
#include "constraints/twins.h"

namespace qorm::constraints {

bool base_names(Session& s, const Twin& twin, std::string& rule_base,
                std::string& constraint_base) {
  const facts::Str* r = s.store.nazwa_re.first();
  const facts::Str* c = (s.store.*twin.name).first();
  if (r == nullptr || c == nullptr) return false;
  rule_base = r->value;
  constraint_base = c->value;
  return true;
}

bool externally_inconsistent(Session& s) {
  return store::holds(s.verification.sprzecznosc_1z, "YES");
}

}  // namespace qorm::constraints
