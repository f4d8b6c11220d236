// One cell of a fetched row as the text the import reads.
#pragma once

#include <cstddef>

#include "windows/odbc_driver.h"
#include "windows/odbc_text.h"
#include "windows/tables.h"

namespace qorm::windows {

// Reads column `column` (1-based) of the row just fetched on `statement` as its kind says: a text
// whole, in code page 1250 where the driver gives wide characters, or kTooLong when it is longer
// than `budget` bytes; a number cell as the same, its text shown as the number it writes where
// that is a number of the column's type (number_of_kind); a date or time as text; a binary value
// as "<Binary data>"; a long text as no text at all, unread.
facts::OdbcCell odbc_get_data(const OdbcDriver& driver, odbc::Handle statement, int column,
                              odbc::Kind kind, std::size_t budget);

}  // namespace qorm::windows
