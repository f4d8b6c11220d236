// The searches of the constraint bases that the recording of CFs and its completions make.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "inference/session.h"
#include "store/bases.h"

namespace qorm::inference {

using Constraints = FactTable<facts::constraint>;

// The members of the first constraint, in table order, that holds `name`.
std::optional<facts::Strings> first_constraint_holding(Constraints& table, const std::string& name);

// In the first two-member constraint that holds `name` and a member X other than `name` for which
// `accept(X)` holds, that X.
std::optional<std::string> two_member_partner(
    Constraints& table, const std::string& name,
    const std::function<bool(const std::string&)>& accept = [](const std::string&) {
      return true;
    });

// Some constraint of the table lacks `name`.
bool some_constraint_lacks(Constraints& table, const std::string& name);

// The condition is a member of an uncertain constraint.
bool warunek_w_bazie_ograniczen_p(Session& s, const std::string& condition);

}  // namespace qorm::inference
