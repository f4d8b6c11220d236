// Reading a real from a text.
#include "store/real_reading.h"

#include <locale.h>
#include <stdlib.h>

#include <cstdint>
#include <limits>
#include <string>

namespace qorm::store {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool equals_ignoring_case(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

// NAN and INF: an optional sign and the word, with no blank around them.
std::optional<double> read_word(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (equals_ignoring_case(text, "NAN")) return std::numeric_limits<double>::quiet_NaN();
  if (equals_ignoring_case(text, "INF"))
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
  return std::nullopt;
}

// A plain decimal, an optional "-" and at most 15 digits with an optional fraction and no
// exponent or blank, as nearly every CF text is. Its digits make an integer below 2^53 and its
// fraction a power of ten below 10^22, both exact doubles, so one division rounds the value as
// the full conversion does, to the same bits; any other text gives nullopt and is converted in
// full.
std::optional<double> read_plain_decimal(std::string_view text) {
  constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t k = 0;
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) ++k;
  std::uint64_t digits = 0;
  std::size_t count = 0;
  std::size_t fraction = 0;
  bool point = false;
  for (; k < text.size(); ++k) {
    const char c = text[k];
    if (is_digit(c)) {
      if (++count > 15) return std::nullopt;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      if (point) ++fraction;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  const double value = static_cast<double>(digits) / kPowersOfTen[fraction];
  return negative ? -value : value;
}

}  // namespace

std::optional<double> read_real(std::string_view text) {
  if (auto plain = read_plain_decimal(text)) return plain;
  if (auto word = read_word(text)) return word;

  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t end = text.size();
  while (end > i && text[end - 1] == ' ') --end;
  const std::string_view number = text.substr(i, end - i);

  // The canonical form for the conversion: no "+" sign, and no exponent without digits.
  std::string canonical;
  std::size_t k = 0;
  if (k < number.size() && (number[k] == '+' || number[k] == '-')) {
    if (number[k] == '-') canonical += '-';
    ++k;
  }
  std::size_t digits = 0;
  while (k < number.size() && is_digit(number[k])) canonical += number[k++], ++digits;
  if (k < number.size() && number[k] == '.') {
    canonical += number[k++];
    while (k < number.size() && is_digit(number[k])) canonical += number[k++], ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (k < number.size() && (number[k] == 'E' || number[k] == 'e')) {
    ++k;
    std::string exponent = "e";
    if (k < number.size() && (number[k] == '+' || number[k] == '-')) exponent += number[k++];
    std::size_t exponent_digits = 0;
    while (k < number.size() && is_digit(number[k])) exponent += number[k++], ++exponent_digits;
    if (exponent_digits > 0) canonical += exponent;
  }
  if (k != number.size()) return std::nullopt;

  // strtod_l in the "C" locale: the decimal point is "." whatever the user's locale, and a
  // value beyond the range of a double becomes an infinity or zero of its sign.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(canonical.c_str(), nullptr, c_locale);
}

bool reads_as(std::string_view text, double value) {
  const std::optional<double> r = read_real(text);
  return r && *r == value;
}

}  // namespace qorm::store
