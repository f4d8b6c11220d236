// One cell of a fetched row as the text the import reads.
#pragma once

#include <cstddef>

#include "windows/odbc_driver.h"
#include "windows/tables.h"

namespace qorm::windows {

// What a cell that cannot be read, or holds SQL NULL, or has a kind of no known SQL type, reads as.
inline constexpr const char* kErrorLoading = "<Error loading>";
// What a text cell longer than the memory the program can spare for it reads as.
inline constexpr const char* kTooLong = "<Too long to load>";

// The most bytes one text cell may take: a quarter of the memory the program can still be given,
// since the import holds a few copies of a value while it reads and checks it. Asked once for a
// table, as asking costs a few reads of the system's counters.
std::size_t text_budget();

// Reads column `column` (1-based) of the row just fetched on `statement` as its kind says: a text
// whole, however many pieces it comes in and whatever bytes it holds, or kTooLong when it is
// longer than `budget` bytes; a number, date or time as text; a binary value as "<Binary data>";
// a long text as no text at all, unread.
facts::OdbcCell odbc_get_data(const OdbcDriver& driver, odbc::Handle statement, int column,
                              odbc::Kind kind, std::size_t budget);

}  // namespace qorm::windows
