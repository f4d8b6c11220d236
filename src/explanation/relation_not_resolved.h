// Preliminary explanations of a relational model whose relation does not hold: the model, the
// relation over the computed values, and the request to determine the CF of the negated
// conclusion in the negated relation.
#pragma once

#include <functional>
#include <string>

#include "explanation/session.h"

namespace qorm::explanation {

// The basic model `no` with this conclusion and relation, which does not hold for v1 and v2.
// Written whatever the display semaphore; returns once the step dialog is closed. Fails without
// output when there is no such model.
bool wyjasnienie_negatywne_model_relacyjny(Session& s, int no, const std::string& conclusion,
                                           double v1, const std::string& relation, double v2);

// The extended model `no` with this conclusion, interval relation and three arguments, which
// does not hold for the values of its arguments in list order; the negated relation shown is
// the violated bound, the left one first. `go_on` is the caller's next step: when it fails and
// the right bound is violated too, the bound lines, the dialog and `go_on` are repeated for the
// right bound. True once `go_on` succeeds (an empty `go_on` always does).
bool wyjasnienie_negatywne_model_relacyjny_r(Session& s, int no, const std::string& conclusion,
                                             const std::string& relation, double v1, double v2,
                                             double v3, const std::function<bool()>& go_on = {});

}  // namespace qorm::explanation
