// The searches of the constraint bases that the recording of CFs and its completions make.
#include "inference/constraints.h"

#include <algorithm>

#include "inference/chaining_state.h"

namespace qorm::inference {
namespace {

// Members match by exact text, and a name held twice still counts once.
bool holds(const facts::constraint& c, const std::string& name) {
  return std::find(c.conditions.begin(), c.conditions.end(), name) != c.conditions.end();
}

}  // namespace

std::optional<facts::Strings> first_constraint_holding(Constraints& table,
                                                       const std::string& name) {
  const facts::constraint* c =
      table.first([&](const facts::constraint& c) { return holds(c, name); });
  if (c == nullptr) return std::nullopt;
  return c->conditions;
}

std::optional<std::string> two_member_partner(
    Constraints& table, const std::string& name,
    const std::function<bool(const std::string&)>& accept) {
  std::optional<std::string> partner;
  // The walk ends once a partner is found. A two-member constraint holding the name whose other
  // member is rejected leaves the partner empty, so the walk goes on.
  table.walk_until([&](const facts::constraint& c) {
    if (!ograniczenie_dychotomiczne(c.conditions) || !holds(c, name)) return false;
    for (const std::string& x : c.conditions)
      if (x != name && accept(x)) partner = x;
    return partner.has_value();
  });
  return partner;
}

bool some_constraint_lacks(Constraints& table, const std::string& name) {
  return table.contains([&](const facts::constraint& c) { return !holds(c, name); });
}

bool warunek_w_bazie_ograniczen_p(Session& s, const std::string& condition) {
  // Only the uncertain base constraint_u is searched, not the exact one.
  return first_constraint_holding(s.store.constraint_u, condition).has_value();
}

}  // namespace qorm::inference
