// CF arithmetic shared by both engines: rounding to two decimals and folding of contributions.
#pragma once

#include <optional>
#include <vector>

namespace qorm::inference {

using Reals = std::vector<double>;

// X rounded to two decimals: floor(X * 100 + 0.5) / 100, each step rounded to a double, so
// halves go up for negative values too (-0.125 gives -0.12).
double zaokraglenie(double x);

// The fold of a list of same-sign contributions, front first: a leading -1.0 with more to come
// is dropped; two negatives X, Y become (X * Y) + (X + Y); any other pair (X + Y) - (X * Y).
// Fails on the empty list.
std::optional<double> sumuj(const Reals& list);

// The largest and the smallest element; both fail on the empty list.
std::optional<double> maksimum(const Reals& list);
std::optional<double> minimum(const Reals& list);

// Sign tests: every element > 0.0; every element <= 0.0. Both hold for the empty list.
bool wszystkie_dodatnie(const Reals& list);
bool wszystkie_ujemne(const Reals& list);

// A disjunctive rule whose condition CF and rule CF are both <= 0.0 is skipped.
bool oba_cf_ujemne(double condition_cf, double rule_cf);

// The resultant of a cumulative group from its positive total P and negative total N.
double cumulative_resultant(double p, double n);

}  // namespace qorm::inference
