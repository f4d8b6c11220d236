// Preliminary explanations for a negated goal ("n" + X) reached through a relational model that
// concludes X and whose relation holds: X follows, and its CF is to be determined.
#pragma once

#include <string>

#include "explanation/session.h"

namespace qorm::explanation {

// The first basic model `no` with this relation whose conclusion is the negation of `goal`;
// the relation holds for v1 and v2. Written whatever the display semaphore; returns once the
// step dialog is closed. Fails without output when there is no such model.
bool wyjasnienie_negatywne_model_relacyjny_zanegowany(Session& s, int no, const std::string& goal,
                                                      double v1, const std::string& relation,
                                                      double v2);

// The same for the extended models with three arguments and an interval relation.
bool wyjasnienie_negatywne_model_relacyjny_r_zanegowany(Session& s, int no, const std::string& goal,
                                                        const std::string& relation, double v1,
                                                        double v2, double v3);

}  // namespace qorm::explanation
