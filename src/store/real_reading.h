// Reading a real from a text: the one reader of numbers written as text, by which CF texts (of
// the bases and typed by the user), numeric arguments, typed argument values and numeric names
// are numbers, at load time and during a consultation alike.
#pragma once

#include <optional>
#include <string_view>

namespace qorm::store {

// The value of `text` when it reads as a real: blanks, an optional sign, digits with an optional
// fraction (".5" and "5." read), an optional exponent ("E" or "e", an optional sign and digits;
// "E" without digits counts as exponent 0), then only blanks; or, with nothing around it, an
// optional sign and the word NAN or INF in any letter case. Anything else (a decimal comma, a
// tab, letters, the empty text, blanks only) is not a real. A value beyond the range of a double
// reads as an infinity of its sign.
//
// The fact-file reader has a grammar of its own for the real literals of a base file
// (store/number_syntax.h): there a literal is a token among others, so "5E" is no literal and a
// word such as NAN is a name. Every text that is a number as a whole is read here.
std::optional<double> read_real(std::string_view text);

// True when `text` reads as a real equal to `value` exactly (never true for NAN).
bool reads_as(std::string_view text, double value);

}  // namespace qorm::store
