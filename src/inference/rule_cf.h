// The CF of a rule or relational model: from its CF text, or declared by the user.
#pragma once

#include <string>

#include "inference/session.h"

namespace qorm::inference {

// The value of the CF text t when it is a number from -1 to 1; otherwise (in practice the name a
// relational model carries) the value the user declares for conclusion k, asked until an answer
// is acceptable.
double wyznacz_cf(Session& s, const std::string& k, const std::string& t);

// The value the user declares for name n (the negated conclusion of a relational model whose
// relation does not hold), asked until an answer is acceptable.
double wyznacz_cf_negatywne(Session& s, const std::string& n);

}  // namespace qorm::inference
