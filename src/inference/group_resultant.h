// The resultant CF of a conclusion's group of rules, from the contributions in `prbd` and
// `dysjunkt`.
#pragma once

#include <optional>
#include <string>

#include "inference/combination.h"
#include "inference/session.h"

namespace qorm::inference {

// The contributions of K above 0.0, and below 0.0, in `prbd` order.
Reals prbd_dodatnie(Session& s, const std::string& k);
Reals prbd_ujemne(Session& s, const std::string& k);
// The same of the conclusion numbered `k` in the resultant table.
Reals prbd_dodatnie(Session& s, NameId k);
Reals prbd_ujemne(Session& s, NameId k);

// `sumuj` of those lists; 0.0 when there is none.
double dodatnie_cf(Session& s, const std::string& k);
double ujemne_cf(Session& s, const std::string& k);
double dodatnie_cf(Session& s, NameId k);
double ujemne_cf(Session& s, NameId k);

// The condition CFs of K's `dysjunkt` rows are all > 0.0, or all <= 0.0 (also when there are none).
bool jednakowe_znaki(Session& s, const std::string& k);

// For each `prbd` contribution X of K and each `dysjunkt` row of K with the same contribution whose
// condition CF is > 0.0 (respectively <= 0.0), the value X: rows are paired by value, not by rule.
Reals dodatnie_cf_warunkow(Session& s, const std::string& k);
Reals ujemne_cf_warunkow(Session& s, const std::string& k);

// The resultant of K's complete cumulative group.
double complete_cumulative_resultant(Session& s, const std::string& k);
double complete_cumulative_resultant(Session& s, NameId k);

// The resultant of K's complete disjunctive group; fails when every rule was skipped. For the
// negation of a disjunctive conclusion (kept under the negated name) the smallest contribution
// counts instead of the largest.
std::optional<double> complete_disjunctive_resultant(Session& s, const std::string& k);
std::optional<double> complete_disjunctive_resultant_of_negation(Session& s, const std::string& nk);

}  // namespace qorm::inference
