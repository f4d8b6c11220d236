// Preliminary explanations for a negated goal ("n" + X) reached through a relational model that
// concludes X and whose relation does not hold: the CF of the goal is to be determined, in the
// negated relation.
#pragma once

#include <functional>
#include <string>

#include "explanation/session.h"

namespace qorm::explanation {

// The first basic model `no` with this relation, whatever its conclusion; the relation does not
// hold for v1 and v2. Written whatever the display semaphore; returns once the step dialog is
// closed. Succeeds without output when there is no such model; fails, after part of the report,
// when the model's conclusion is not the negation of `goal`.
bool wyjasnienie_wstepne_model_relacyjny_zanegowany(Session& s, int no, const std::string& goal,
                                                    double v1, const std::string& relation,
                                                    double v2);

// The same for the extended models with three arguments and an interval relation; the negated
// relation shown is the violated bound, the left one first, and `go_on` is the caller's next
// step, as for wyjasnienie_negatywne_model_relacyjny_r. Fails, after part of the report, when no
// bound is violated.
bool wyjasnienie_wstepne_model_relacyjny_r_zanegowany(Session& s, int no, const std::string& goal,
                                                      const std::string& relation, double v1,
                                                      double v2, double v3,
                                                      const std::function<bool()>& go_on = {});

}  // namespace qorm::explanation
