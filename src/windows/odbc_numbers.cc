// Number cells: whether the driver's text is a number of the column's type, and its text then.
#include "windows/odbc_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "store/report.h"

namespace qorm::windows {
namespace {

using odbc::Kind;

// The whole number `text` writes, in decimal digits after an optional minus, within [low, high].
std::optional<std::string> whole_number(std::string_view text, long long low, long long high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return std::nullopt;
  return std::to_string(value);
}

// The finite real `text` writes whole, in a form strtod reads but for a sign of plus, blanks and
// hexadecimal digits, none of which a driver writes for a number.
std::optional<double> finite_real(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// The float `value` is, when it is one: the same number, or the float whose shortest text reads
// as it (as "0.8" is the text of the float nearest to 0.8).
std::optional<float> as_float(double value) {
  const auto f = static_cast<float>(value);
  if (!std::isfinite(f)) return std::nullopt;
  if (static_cast<double>(f) == value) return f;
  char shortest[32];
  const auto written = std::to_chars(shortest, shortest + sizeof shortest, f);
  double back = 0;
  std::from_chars(shortest, written.ptr, back);
  if (back != value) return std::nullopt;
  return f;
}

}  // namespace

std::optional<std::string> number_of_kind(std::string_view text, Kind kind) {
  switch (kind) {
    case Kind::Bit:
      return whole_number(text, 0, 1);
    case Kind::TinyInt:
      return whole_number(text, 0, 255);
    case Kind::SmallInt:
      return whole_number(text, std::numeric_limits<short>::min(),
                          std::numeric_limits<short>::max());
    case Kind::Integer:
      return whole_number(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    case Kind::Real: {
      const std::optional<double> value = finite_real(text);
      const std::optional<float> f = value ? as_float(*value) : std::nullopt;
      if (!f) return std::nullopt;
      return store::real_text(static_cast<double>(*f));
    }
    case Kind::Double: {
      const std::optional<double> value = finite_real(text);
      if (!value) return std::nullopt;
      return store::real_text(*value);
    }
    case Kind::Numeric:
      // The driver's own text, with the "0" put before a number written from its point (".5").
      // Any other text that begins with a point, "." alone among them (the missing value of
      // statistics packages), is no number and stays as it is.
      if (!text.starts_with('.') || !finite_real(text)) return std::nullopt;
      return "0" + std::string(text);
    default:
      return std::nullopt;
  }
}

}  // namespace qorm::windows
