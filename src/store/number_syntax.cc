// The integer and real syntax of fact files.
#include "store/number_syntax.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace qorm::store {
namespace {

constexpr std::uint64_t kIntegerLimit = 2147483647;

// The value of `c` as a digit of `base`, or -1.
int digit_value(char c, unsigned base) {
  int d = -1;
  if (c >= '0' && c <= '9') d = c - '0';
  if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
  return d < static_cast<int>(base) ? d : -1;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view t, std::size_t p) {
  while (p < t.size() && is_digit(t[p])) ++p;
  return p;
}

std::size_t skip_blanks(std::string_view t, std::size_t p) {
  while (p < t.size() && t[p] == ' ') ++p;
  return p;
}

// Tells overflow from underflow for a real the conversion found out of range: the decimal
// exponent of its first significant digit is far above zero for the one and far below for the
// other, so its sign decides. `mantissa` is the digits with the point, `exponent` the digits of
// the exponent with their sign.
bool too_large(std::string_view mantissa, std::string_view exponent) {
  long long e = 0;
  std::size_t i = exponent.empty() || is_digit(exponent[0]) ? 0 : 1;
  for (; i < exponent.size(); ++i) e = std::min(e * 10 + (exponent[i] - '0'), 1000000000LL);
  if (!exponent.empty() && exponent[0] == '-') e = -e;
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return false;
  const long long position = first < point ? static_cast<long long>(point - first) - 1
                                           : -static_cast<long long>(first - point);
  return position + e > 0;
}

}  // namespace

NumberScan scan_integer(std::string_view text, std::size_t& pos, int& value) {
  std::size_t p = pos;
  const bool negative = p < text.size() && text[p] == '-';
  if (negative) ++p;
  unsigned base = 10;
  if (p + 1 < text.size() && text[p] == '0') {
    const char prefix = text[p + 1];
    if (prefix == 'x' || prefix == 'X') base = 16;
    if (prefix == 'o' || prefix == 'O') base = 8;
    if (base != 10) p += 2;
  }
  const std::size_t digits = p;
  std::uint64_t magnitude = 0;
  // Decimal numbers, nearly all of them, take the short way; both saturate, never wrap.
  if (base == 10)
    for (; p < text.size() && is_digit(text[p]); ++p)
      magnitude =
          std::min(magnitude * 10 + static_cast<unsigned>(text[p] - '0'), kIntegerLimit + 1);
  else
    for (int d; p < text.size() && (d = digit_value(text[p], base)) >= 0; ++p)
      magnitude = std::min(magnitude * base + d, kIntegerLimit + 1);
  if (p == digits) return NumberScan::NoDigits;
  if (magnitude > kIntegerLimit) return NumberScan::OutOfRange;
  value = negative ? -static_cast<int>(magnitude) : static_cast<int>(magnitude);
  pos = p;
  return NumberScan::Ok;
}

NumberScan scan_real(std::string_view text, std::size_t& pos, double& value) {
  std::size_t p = pos;
  const bool signed_number = p < text.size() && (text[p] == '-' || text[p] == '+');
  if (signed_number) ++p;
  const std::size_t mantissa = p;
  std::size_t digits = skip_digits(text, p) - p;
  p += digits;
  if (p < text.size() && text[p] == '.') {
    const std::size_t fraction = skip_digits(text, p + 1);
    digits += fraction - (p + 1);
    p = fraction;
  }
  if (digits == 0) return NumberScan::NoDigits;
  const std::size_t mantissa_end = p;
  std::size_t exponent = p;
  if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
    exponent = p + 1;
    std::size_t q = exponent;
    if (q < text.size() && (text[q] == '-' || text[q] == '+')) ++q;
    const std::size_t end = skip_digits(text, q);
    if (end == q) return NumberScan::NoDigits;
    p = end;
  }

  // The conversion takes a "-" but no "+".
  const std::size_t from = pos + (signed_number && text[pos] == '+' ? 1 : 0);
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data() + from, text.data() + p, v);
  if (ec == std::errc::result_out_of_range) {
    const std::string_view exp_text =
        exponent == mantissa_end ? std::string_view() : text.substr(exponent, p - exponent);
    if (too_large(text.substr(mantissa, mantissa_end - mantissa), exp_text))
      return NumberScan::OutOfRange;
    v = text[pos] == '-' ? -0.0 : 0.0;
  } else if (ec != std::errc() || end != text.data() + p) {
    return NumberScan::NoDigits;
  }
  value = v;
  pos = p;
  return NumberScan::Ok;
}

namespace {

template <class T>
std::optional<T> whole(std::string_view text,
                       NumberScan (*scan)(std::string_view, std::size_t&, T&)) {
  std::size_t p = skip_blanks(text, 0);
  T value{};
  if (scan(text, p, value) != NumberScan::Ok) return std::nullopt;
  if (skip_blanks(text, p) != text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int> integer_from_text(std::string_view text) { return whole(text, scan_integer); }

}  // namespace qorm::store
