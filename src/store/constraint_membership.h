// Whether a condition belongs to an exact constraint.
#pragma once

#include <string>

#include "store/session.h"

namespace qorm::store {

// The first exact constraint, in table order, that has `name` spelled exactly so as a member.
const facts::constraint* exact_constraint_holding(Session& s, const std::string& name);

// True when `condition`, spelled exactly so, is a member of some exact constraint.
bool warunek_z_bazy_ograniczen(Session& s, const std::string& condition);

// True when the negation of `condition` (`negacja`) is a member of some exact constraint.
bool zanegowany_warunek_w_bazie_ograniczen(Session& s, const std::string& condition);

}  // namespace qorm::store
