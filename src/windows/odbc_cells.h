// One cell of a fetched row as the text the import reads.
#pragma once

#include "windows/odbc_driver.h"
#include "windows/tables.h"

namespace qorm::windows {

// What a cell that cannot be read, or holds SQL NULL, or has a kind of no known SQL type, reads as.
inline constexpr const char* kErrorLoading = "<Error loading>";

// Reads column `column` (1-based) of the row just fetched on `statement` as its kind says: a text
// whole, however many pieces it comes in; a number, date or time as text; a binary value as
// "<Binary data>"; a long text as no text at all, unread.
facts::OdbcCell odbc_get_data(const OdbcDriver& driver, odbc::Handle statement, int column,
                              odbc::Kind kind);

}  // namespace qorm::windows
