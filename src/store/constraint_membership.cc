// Membership of a condition in the exact constraint base.
#include "store/constraint_membership.h"

#include <algorithm>

#include "store/lists.h"

namespace qorm::store {

// The search is linear: constraints in table order, each one's members compared whole and
// case-sensitively, and first yields null when none matches. Only the exact table is searched, so
// a member of constraint_u never counts.
const facts::constraint* exact_constraint_holding(Session& s, const std::string& name) {
  return s.store.constraint.first([&](const facts::constraint& c) {
    return std::find(c.conditions.begin(), c.conditions.end(), name) != c.conditions.end();
  });
}

bool warunek_z_bazy_ograniczen(Session& s, const std::string& condition) {
  return exact_constraint_holding(s, condition) != nullptr;
}

// The negation is built by negacja and then looked up with the same exact match.
bool zanegowany_warunek_w_bazie_ograniczen(Session& s, const std::string& condition) {
  return warunek_z_bazy_ograniczen(s, negacja(condition));
}

}  // namespace qorm::store
