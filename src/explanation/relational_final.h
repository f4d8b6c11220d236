// The closing statement of an applied relational model: what follows, with which CF.
#pragma once

#include <string>

#include "explanation/session.h"

namespace qorm::explanation {

// For the basic (`model_b`) or extended (`model_e`) model `no` that concludes `conclusion` (as
// the model states it, never its negation), with the CF now recorded for it: writes the
// statement and shows it in the step dialog when the model's display semaphore is 1, succeeds
// silently when it is 0, and fails without output when no model of the kind has that number,
// that conclusion and a semaphore of 1 or 0.
bool wyjasnienie_model_relacyjny(Session& s, int no, const std::string& conclusion, double cf);
bool wyjasnienie_model_relacyjny_r(Session& s, int no, const std::string& conclusion, double cf);

}  // namespace qorm::explanation
