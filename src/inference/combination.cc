// CF arithmetic shared by both engines: rounding to two decimals and folding of contributions.
#include "inference/combination.h"

#include <algorithm>
#include <cmath>

namespace qorm::inference {

double zaokraglenie(double x) {
  const double a = x * 100.0;
  const double b = a + 0.5;
  // Adding 0.5 before the floor sends halves upward for either sign: -0.005 gives -0.5 + 0.5 = 0,
  // floor 0, so the result is 0.0.
  const double c = std::floor(b);
  return c / 100.0;
}

std::optional<double> sumuj(const Reals& list) {
  if (list.empty()) return std::nullopt;
  double running = list[0];
  for (std::size_t i = 1; i < list.size(); ++i) {
    const double y = list[i];
    // A running -1.0 is replaced by the next element before any sign test. For {-0.5, -1.0, -0.3},
    // the first pair folds to 0.5 - 1.5 = -1.0, which -0.3 then replaces.
    if (running == -1.0)
      running = y;
    else if (running < 0.0 && y < 0.0)
      running = (running * y) + (running + y);
    else
      running = (running + y) - (running * y);
  }
  return running;
}

std::optional<double> maksimum(const Reals& list) {
  if (list.empty()) return std::nullopt;
  return *std::max_element(list.begin(), list.end());
}

std::optional<double> minimum(const Reals& list) {
  if (list.empty()) return std::nullopt;
  return *std::min_element(list.begin(), list.end());
}

bool wszystkie_dodatnie(const Reals& list) {
  return std::all_of(list.begin(), list.end(), [](double x) { return x > 0.0; });
}

bool wszystkie_ujemne(const Reals& list) {
  return std::all_of(list.begin(), list.end(), [](double x) { return x <= 0.0; });
}

bool oba_cf_ujemne(double condition_cf, double rule_cf) {
  return condition_cf <= 0.0 && rule_cf <= 0.0;
}

double cumulative_resultant(double p, double n) {
  // With P 1.0 and N -1.0 the minimum below would be 1.0 and the division would be by zero, so
  // this case gives 0.0.
  if (p * n == -1.0) return 0.0;
  const double m = *minimum({0.0 - n, p});
  // For P 0.84 and N -0.75, M is 0.75, and 0.09 / 0.25 gives 0.36.
  return zaokraglenie((p + n) / (1.0 - m));
}

}  // namespace qorm::inference
