// The arithmetic of arithmetic models: basic operations, extended, linear and polynomial models.
#pragma once

#include <optional>
#include <string>

#include "inference/combination.h"
#include "inference/session.h"

namespace qorm::inference {

// Run-time error numbers of the arithmetic faults that end a consultation (ui::RunTimeError).
namespace arithmetic_error {
constexpr int kOverflow = 1030;        // a value beyond the range of reals
constexpr int kIntegerRange = 1031;    // a value converted to an integer beyond 32 bits
constexpr int kDivisionByZero = 1032;  // "%", "div" or "mod" by zero
constexpr int kInvalid = 1033;         // the logarithm of a value not above 0, a negative power
}  // namespace arithmetic_error

// The operation `op` of a basic model on the values a (argument 1) and b (argument 2). Fails for
// an operation it does not know and for a one-operand operation whose b is not 0. "/" by 0 gives
// 1.0 and warns; the square root of a negative a is that of -a, after a note. Throws
// ui::RunTimeError for an arithmetic fault.
std::optional<double> wykonaj(Session& s, double a, double b, const std::string& op);

// An extended model's operation over its values: "+", "*", "max_list", "min_list".
std::optional<double> wykonaj_r(const Reals& values, const std::string& op);

// 0.0 + v1 + v2 + ... in list order.
double suma_listy(const Reals& values);

// acc + c1*x1 + c2*x2 + ..., pair by pair from the front; fails for lists of unequal length.
std::optional<double> wykonaj_liniowy(double acc, const Reals& coefficients, const Reals& values);

// acc + t1 + t2 + ... with tk = licz_skladnik(x, ck, pk); fails for lists of unequal length and
// for a term that fails.
std::optional<double> wykonaj_wielomianowy(double acc, double x, const Reals& coefficients,
                                           const facts::Ints& powers);

// One polynomial term: 0.0 for a zero coefficient, the coefficient for power 0, coef * x^p for a
// positive power; fails for a negative one.
std::optional<double> licz_skladnik(double x, double coef, int p);

// acc * x * x * ... (p times); fails for a negative p.
std::optional<double> wyznacz_potege(double x, double acc, int p);

// The operation "A^N": 1.0 multiplied by a, n times.
double mnoz(double a, int n);

// The operation "round_to_N": a rounded to n decimals.
double wykonaj_round(int n, double a);

// acc multiplied by 10.0, n times.
double wyznacz_mnoznik(int n, double acc);

Reals odwracanie_r(const Reals& list);

// The text of a value in the model explanations.
std::string sprv(double value);

}  // namespace qorm::inference
