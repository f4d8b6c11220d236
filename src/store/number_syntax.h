// The integer and real syntax of fact files, shared by every reader of numbers written as text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace qorm::store {

// How scanning a number ended. OutOfRange: an integer beyond -2147483647..2147483647, or a real
// too large for a double (a real too small becomes a signed zero).
enum class NumberScan { Ok, NoDigits, OutOfRange };

// Reads an integer starting exactly at `pos`: an optional "-" (never "+"), then decimal digits,
// or "0x"/"0X" and hexadecimal digits, or "0o"/"0O" and octal digits; a "0" followed by anything
// else starts a decimal number. On success `pos` is moved past the last digit; otherwise it stays.
NumberScan scan_integer(std::string_view text, std::size_t& pos, int& value);

// Reads a real starting exactly at `pos`: an optional "-" or "+", digits, optionally "." and
// digits (at least one digit before or after the point), optionally "E" or "e", an optional sign
// and digits. An exponent letter without digits after it makes the number bad (NoDigits). On
// success `pos` is moved past the number; otherwise it stays.
NumberScan scan_real(std::string_view text, std::size_t& pos, double& value);

// The whole text read as one integer, with blanks allowed before and after it. (A whole text
// read as a real is store/real_reading.h's.)
std::optional<int> integer_from_text(std::string_view text);

}  // namespace qorm::store
