// The driver's text of a number cell, shown as the number it is where it is one of its column's
// type.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "windows/odbc_driver.h"

namespace qorm::windows {

// The text of the number that `text` writes, as a cell of a column of kind `kind` shows it, when
// it is a number of the column's type: a whole number within the type's range (0 or 1 for Bit,
// 0 to 255 for TinyInt) in decimal digits; a finite real that a Real column holds (a float,
// widened to a double) or a Double column holds, in the default real-to-text form; for a Numeric
// column, a finite number written from its point, with "0" put in front. Nothing when it is none,
// or the kind is no number's: the cell is then the text as the database holds it.
std::optional<std::string> number_of_kind(std::string_view text, odbc::Kind kind);

}  // namespace qorm::windows
