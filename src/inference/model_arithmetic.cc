// The arithmetic of arithmetic models: basic operations, extended, linear and polynomial models.
#include "inference/model_arithmetic.h"

#include <cmath>
#include <cstdint>

#include "inference/listings.h"
#include "store/report.h"
#include "ui/errors.h"

namespace qorm::inference {
namespace {

[[noreturn]] void fault(int number, const std::string& what) {
  throw ui::RunTimeError(number, "Arithmetic error in a model: " + what +
                                     ". Correct the model base or the values of its arguments.");
}

// A result beyond the range of reals (or no real at all) ends the computation.
double checked(double value, const std::string& op) {
  if (!std::isfinite(value))
    fault(arithmetic_error::kOverflow, "\"" + op + "\" gives a value beyond the range of reals");
  return value;
}

// The nearest 32-bit integer, halves away from zero.
int to_int(double value, const std::string& op) {
  const double r = std::round(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0))
    fault(arithmetic_error::kIntegerRange,
          "\"" + op + "\" needs a whole number, and " + store::real_text(value) + " is too large");
  return static_cast<int>(r);
}

int non_negative(int n, const std::string& op) {
  if (n < 0)
    fault(arithmetic_error::kInvalid,
          "\"" + op + "\" needs a count of 0 or more, not " + std::to_string(n));
  return n;
}

// The twelve operations that use argument 1 alone; argument 2 must be 0.
std::optional<double> one_operand(Session& s, double a, const std::string& op) {
  if (op == "sqrt") {
    if (a >= 0.0) return std::sqrt(a);
    if (a < 0.0) {
      s.port.note("Attention!", "Square root from negative real!");
      return std::sqrt(0.0 - a);
    }
    return std::nullopt;
  }
  if (op == "sin") return std::sin(a);
  if (op == "cos") return std::cos(a);
  if (op == "tan") return std::tan(a);
  if (op == "arctan") return std::atan(a);
  if (op == "ln" || op == "log") {
    if (!(a > 0.0))
      fault(arithmetic_error::kInvalid,
            "\"" + op + "\" of " + store::real_text(a) + ", which is not above 0");
    return op == "ln" ? std::log(a) : std::log10(a);
  }
  if (op == "exp") return std::exp(a);
  if (op == "round") return std::floor(a + 0.5);
  if (op == "trunc") return std::trunc(a);
  if (op == "abs") return std::fabs(a);
  if (op == "=") return a;
  return std::nullopt;
}

bool is_one_operand(const std::string& op) {
  return op == "sqrt" || op == "sin" || op == "cos" || op == "tan" || op == "arctan" ||
         op == "ln" || op == "log" || op == "exp" || op == "round" || op == "trunc" ||
         op == "abs" || op == "=";
}

// "div" and "mod" on the integer conversions of a and b, truncating toward zero.
double integer_division(double a, double b, const std::string& op) {
  const std::int64_t x = to_int(a, op);
  const std::int64_t y = to_int(b, op);
  if (y == 0) fault(arithmetic_error::kDivisionByZero, "\"" + op + "\" by 0");
  return static_cast<double>(op == "div" ? x / y : x % y);
}

std::optional<double> two_operands(Session& s, double a, double b, const std::string& op) {
  if (op == "+") return a + b;
  if (op == "-") return a - b;
  if (op == "*") return a * b;
  if (op == "/") {
    if (b != 0.0) return a / b;
    s.port.pane_write("Attempt to divide by 0!\n");
    s.port.note("Attention!", "Attempt to divide by 0!!");
    return 1.0;
  }
  if (op == "A^N") return mnoz(a, to_int(b, op));
  if (op == "mod" || op == "div") return integer_division(a, b, op);
  if (op == "%") {
    if (b == 0.0) fault(arithmetic_error::kDivisionByZero, "\"%\" of a value by 0");
    return (a * 100.0) / b;
  }
  if (op == "min") return a <= b ? a : b;
  if (op == "max") return a <= b ? b : a;
  if (op == "round_to_N") return wykonaj_round(to_int(b, op), a);
  return std::nullopt;
}

}  // namespace

std::optional<double> wykonaj(Session& s, double a, double b, const std::string& op) {
  std::optional<double> r;
  if (is_one_operand(op)) {
    if (b != 0.0) return std::nullopt;
    r = one_operand(s, a, op);
  } else {
    r = two_operands(s, a, b, op);
  }
  if (!r) return std::nullopt;
  return checked(*r, op);
}

std::optional<double> wykonaj_r(const Reals& values, const std::string& op) {
  std::optional<double> r;
  if (op == "+")
    r = suma_listy(values);
  else if (op == "*")
    r = inference::iloczyn_listy(values);
  else if (op == "max_list")
    r = maksimum(values);
  else if (op == "min_list")
    r = minimum(values);
  if (!r) return std::nullopt;
  return checked(*r, op);
}

double suma_listy(const Reals& values) {
  double acc = 0.0;
  for (double v : values) acc = acc + v;
  return acc;
}

std::optional<double> wykonaj_liniowy(double acc, const Reals& coefficients, const Reals& values) {
  if (coefficients.size() != values.size()) return std::nullopt;
  for (std::size_t i = 0; i < values.size(); ++i) acc = acc + coefficients[i] * values[i];
  return checked(acc, "linear model");
}

std::optional<double> wykonaj_wielomianowy(double acc, double x, const Reals& coefficients,
                                           const facts::Ints& powers) {
  if (coefficients.size() != powers.size()) return std::nullopt;
  for (std::size_t i = 0; i < powers.size(); ++i) {
    const std::optional<double> term = licz_skladnik(x, coefficients[i], powers[i]);
    if (!term) return std::nullopt;
    acc = acc + *term;
  }
  return checked(acc, "polynomial model");
}

std::optional<double> licz_skladnik(double x, double coef, int p) {
  if (coef == 0.0) return 0.0;
  if (p == 0) return coef;
  const std::optional<double> power = wyznacz_potege(x, 1.0, p);
  if (!power) return std::nullopt;
  return coef * *power;
}

// acc multiplied by x, n times. Once acc is 0 or x is 1 or -1, the remaining products can only
// change the sign, and once acc is no finite real the result is a fault whatever follows, so a
// large count takes no time.
double repeated_product(double acc, double x, int n) {
  for (; n > 0; --n) {
    if (acc == 0.0 || !std::isfinite(acc) || std::fabs(x) == 1.0) break;
    acc = acc * x;
  }
  return (std::signbit(x) && n % 2 == 1) ? -acc : acc;
}

std::optional<double> wyznacz_potege(double x, double acc, int p) {
  if (p < 0) return std::nullopt;
  return repeated_product(acc, x, p);
}

double mnoz(double a, int n) {
  return checked(repeated_product(1.0, a, non_negative(n, "A^N")), "A^N");
}

double wykonaj_round(int n, double a) {
  const double m = wyznacz_mnoznik(non_negative(n, "round_to_N"), 1.0);
  const double t = checked(a * m, "round_to_N");
  return std::floor(t + 0.5) / m;
}

double wyznacz_mnoznik(int n, double acc) {
  for (n = non_negative(n, "round_to_N"); n > 0; --n) acc = checked(acc * 10.0, "round_to_N");
  return acc;
}

Reals odwracanie_r(const Reals& list) { return Reals(list.rbegin(), list.rend()); }

std::string sprv(double value) { return store::real_text(value); }

}  // namespace qorm::inference
