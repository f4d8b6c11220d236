// The number form of a typed CF, a CF text or a numeric argument text.
#pragma once

#include <optional>
#include <string>

namespace qorm::inference {

// The value of `text` when it is a number: leading blanks, an optional sign, digits with an
// optional decimal point (at least one digit), an optional exponent (E or e, optional sign,
// digits), trailing blanks; or NAN or INF in any case after the optional sign. The point is the
// only decimal separator. The value is the nearest double; a number beyond the range of a double
// reads as an infinity of its sign, as INF does, so that the range tests refuse it.
std::optional<double> read_number(const std::string& text);

// A CF text reads 1 when it is a number equal to 1 exactly.
bool reads_one(const std::string& text);

}  // namespace qorm::inference
