// The number form of a typed CF, a CF text or a numeric argument text.
#include "inference/number_form.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace qorm::inference {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// `word` (lower case) at position i, in any case.
bool word_at(const std::string& text, std::size_t i, const char* word) {
  for (std::size_t k = 0; word[k] != '\0'; ++k, ++i)
    if (i >= text.size() || lower(text[i]) != word[k]) return false;
  return true;
}

// The decimal order of magnitude of digits[point] written as "dd.dd" with exponent `exp`; used
// only to tell an overflow from an underflow once the conversion has found the value out of range.
long long magnitude(const std::string& digits, long long exp) {
  const std::size_t point = digits.find('.');
  const std::size_t int_len = point == std::string::npos ? digits.size() : point;
  long long order = 0;
  std::size_t i = 0;
  while (i < int_len && digits[i] == '0') ++i;
  if (i < int_len) {
    order = static_cast<long long>(int_len - i);
  } else {
    for (std::size_t k = int_len + 1; k < digits.size() && digits[k] == '0'; ++k) --order;
  }
  return order + exp;
}

}  // namespace

std::optional<double> read_number(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  double value = 0;
  if (word_at(text, i, "nan")) {
    value = std::numeric_limits<double>::quiet_NaN();
    i += 3;
  } else if (word_at(text, i, "inf")) {
    value = std::numeric_limits<double>::infinity();
    i += 3;
  } else {
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
      ++i;
      while (i < text.size() && is_digit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    const std::string mantissa = text.substr(start, i - start);
    long long exp = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
      ++i;
      bool exp_negative = false;
      if (i < text.size() && (text[i] == '+' || text[i] == '-')) exp_negative = text[i++] == '-';
      if (i >= text.size() || !is_digit(text[i])) return std::nullopt;
      for (; i < text.size() && is_digit(text[i]); ++i)
        if (exp < 1000000000) exp = exp * 10 + (text[i] - '0');
      if (exp_negative) exp = -exp;
    }
    const std::string number = mantissa + "e" + std::to_string(exp);
    const char* end = number.data() + number.size();
    const auto [p, ec] = std::from_chars(number.data(), end, value);
    if (ec == std::errc::result_out_of_range)
      value = magnitude(mantissa, exp) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (ec != std::errc() || p != end)
      return std::nullopt;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return std::nullopt;
  return negative ? -value : value;
}

bool reads_one(const std::string& text) {
  const std::optional<double> v = read_number(text);
  return v && *v == 1.0;
}

}  // namespace qorm::inference
