// A text of the driver read whole: its wide characters where it gives them, else its own bytes.
#pragma once

#include <cstddef>
#include <string>

#include "platform/code_page_1250.h"
#include "windows/odbc_driver.h"

namespace qorm::windows {

// What a cell that cannot be read, or holds SQL NULL, or has a kind of no known SQL type, reads as.
inline constexpr const char* kErrorLoading = "<Error loading>";
// What a text cell longer than the memory the program can spare for it reads as.
inline constexpr const char* kTooLong = "<Too long to load>";

// The most bytes one text cell may take: a quarter of the memory the program can still be given,
// since the import holds a few copies of a value while it reads and checks it. Asked once for a
// table, as asking costs a few reads of the system's counters.
std::size_t text_budget();

// A text as the driver gave it: UTF-16 code units of two bytes each, in the machine's order, when
// `wide`, else the driver's own bytes. When it could not be read, `fault` is what it reads as in
// its place (kErrorLoading or kTooLong), and the rest tells nothing.
struct DriverText {
  std::string bytes{};
  bool wide = false;
  const char* fault = nullptr;
};

// Reads column `column` (1-based) of the row just fetched on `statement`, of a kind read as text,
// whole, however many pieces it comes in and whatever characters it holds, in wide characters
// where the driver gives them. kTooLong when it is longer than `budget` bytes.
DriverText read_whole_text(const OdbcDriver& driver, odbc::Handle statement, int column,
                           odbc::Kind kind, std::size_t budget);

// The text in code page 1250: wide characters converted, each one the code page lacks standing
// as platform::kLackingCharacter; the driver's own bytes as they are.
platform::Cp1250Text in_code_page_1250(const DriverText& text);

// The text as a statement gives it back to the driver: wide characters in UTF-8, the driver's own
// bytes as they are. unixODBC hands a wide statement to a driver of narrow calls (as the SQLite
// driver is) in the code set of the program's locale, which under the C locale keeps only the low
// byte of each character; such drivers read a narrow statement as UTF-8.
std::string in_statement(const DriverText& text);

}  // namespace qorm::windows
