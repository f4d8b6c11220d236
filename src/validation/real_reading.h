// Reading a real from a text: the one test by which CF texts and numeric arguments are numbers.
#pragma once

#include <optional>
#include <string_view>

namespace qorm::validation {

// The value of `text` when it reads as a real: blanks, an optional sign, digits with an optional
// fraction (".5" and "5." read), an optional exponent ("E" or "e", an optional sign and digits;
// "E" without digits counts as exponent 0), then only blanks; or, with nothing around it, an
// optional sign and the word NAN or INF in any letter case. Anything else (a decimal comma, a
// tab, letters, the empty text, blanks only) is not a real. A value beyond the range of a double
// reads as an infinity of its sign.
std::optional<double> read_real(std::string_view text);

// True when `text` reads as a real equal to `value` exactly (never true for NAN).
bool reads_as(std::string_view text, double value);

}  // namespace qorm::validation
