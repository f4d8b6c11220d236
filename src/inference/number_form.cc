// The number form of a typed CF, a CF text or a numeric argument text.
#include "inference/number_form.h"

#include <limits>

#include "store/number_syntax.h"

namespace qorm::inference {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// `word` (lower case) at position i, in any case.
bool word_at(const std::string& text, std::size_t i, const char* word) {
  for (std::size_t k = 0; word[k] != '\0'; ++k, ++i)
    if (i >= text.size() || lower(text[i]) != word[k]) return false;
  return true;
}

std::size_t skip_blanks(const std::string& text, std::size_t i) {
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The end of a number the real syntax has accepted but found beyond the range of a double.
std::size_t end_of_number(const std::string& text, std::size_t i) {
  const auto digits = [&] {
    while (i < text.size() && is_digit(text[i])) ++i;
  };
  const auto sign = [&] {
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  };
  sign();
  digits();
  if (i < text.size() && text[i] == '.') ++i, digits();
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) ++i, sign(), digits();
  return i;
}

}  // namespace

std::optional<double> read_number(const std::string& text) {
  std::size_t i = skip_blanks(text, 0);
  std::size_t after_sign = i;
  if (after_sign < text.size() && (text[after_sign] == '+' || text[after_sign] == '-')) ++after_sign;
  const bool negative = after_sign > i && text[i] == '-';

  double value = 0;
  if (word_at(text, after_sign, "nan")) {
    value = std::numeric_limits<double>::quiet_NaN();
    i = after_sign + 3;
  } else if (word_at(text, after_sign, "inf")) {
    value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    i = after_sign + 3;
  } else {
    switch (store::scan_real(text, i, value)) {
      case store::NumberScan::Ok:
        break;
      case store::NumberScan::OutOfRange:
        value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        i = end_of_number(text, i);
        break;
      case store::NumberScan::NoDigits:
        return std::nullopt;
    }
  }
  if (skip_blanks(text, i) != text.size()) return std::nullopt;
  return value;
}

bool reads_one(const std::string& text) {
  const std::optional<double> v = read_number(text);
  return v && *v == 1.0;
}

}  // namespace qorm::inference
