// Preliminary explanations of a relational model whose relation holds: the model, the relation
// over the computed values, and the request to determine the CF of the conclusion.
#pragma once

#include <optional>
#include <string>

#include "explanation/session.h"

namespace qorm::explanation {

// The basic model `no` with this conclusion and relation, which holds for v1 (argument 1) and
// v2 (argument 2). Written whatever the display semaphore; returns once the step dialog is
// closed. Succeeds without output when there is no such model.
bool wyjasnienie_wstepne_model_relacyjny(Session& s, int no, const std::string& conclusion,
                                         double v1, const std::string& relation, double v2);

// The extended model `no` with this conclusion, interval relation and three arguments, which
// holds for the values of its arguments in list order. Succeeds without output when there is no
// such model; fails without output when the relation is no interval relation.
bool wyjasnienie_wstepne_model_relacyjny_r(Session& s, int no, const std::string& conclusion,
                                           const std::string& relation, double v1, double v2,
                                           double v3);

// The same for the first extended model `no` with this relation and three arguments, whatever
// its conclusion, which it returns; nothing, without output, when there is no such model.
std::optional<std::string> wyjasnienie_wstepne_model_relacyjny_r(Session& s, int no,
                                                                 const std::string& relation,
                                                                 double v1, double v2, double v3);

}  // namespace qorm::explanation
