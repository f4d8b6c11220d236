// Fact files: the text form in which every base file and report file is read and written.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/files.h"

namespace qorm::store {

enum class ArgType { String, Integer, Real, StringList, IntegerList };

// One table of a section: its name and its argument types in declaration order.
struct TableDecl {
  std::string name;
  std::vector<ArgType> args;
};

using Value = std::variant<std::string, int, double, std::vector<std::string>, std::vector<int>>;

// One fact read from a line: the index of its table in the section and its arguments.
struct FactLine {
  std::size_t table = 0;
  std::vector<Value> args;
};

class LineReader;

// A section: its tables in section order, how a read fact enters its table, and how the
// section's facts are handed out for saving (every table in section order, facts in order).
// A read fact enters its table through the table's `read`, which reads the line's arguments
// (see line_reader.h) straight into a row and adds it; a section without them, such as one kept
// as plain values, gets each fact as a FactLine through `add`.
struct Section {
  std::vector<TableDecl> tables;
  std::function<void(FactLine&&)> add;
  std::function<void(const std::function<void(const FactLine&)>&)> each;
  std::vector<std::function<bool(LineReader&)>> read = {};
};

// The load-error numbers. Every fault of a line, the syntax errors 1401-1409 and the numbers beyond
// their range 1030 and 1031, carries the bad line and a position: the number of characters of the
// line consumed when the fault was found, so that the caret of a message goes under column
// `position` (only an empty line has position 0). A line that ends where a character was still
// required (an unclosed string, a name, argument list or list cut off) is reported as if a wrong
// character stood just after its end: the number of what was required, at the line's length + 1; a
// number cut off before its digits keeps the position before the number. The name of a table
// without arguments may also be followed by ",", ")" or "]", which is ignored like the text after a
// closing ")", unless that text holds another fact: a table name of the section, not the tail of a
// longer word, then optional blanks and "(" (kSecondFact, at the name's first character). A line
// that begins, after its blanks, with "(", ",", ")" or "]" has a name of no character: kUnknownName
// at that character. A real too small for a double reads as a zero of its sign.
namespace load_error {
constexpr int kCannotOpen = 1400;      // the file cannot be opened or read; no line, position 0
constexpr int kNoInteger = 1401;       // no digit where an integer's digits must begin
constexpr int kNoReal = 1402;          // a real without a digit, or an exponent without one
constexpr int kNoString = 1403;        // no opening double quote, or no closing one
constexpr int kSecondFact = 1404;      // a second fact begins on the line after the first
constexpr int kNoList = 1405;          // no "[" where a list must begin
constexpr int kBadListItem = 1406;     // after a list element neither "," nor "]"
constexpr int kUnknownName = 1407;     // the name is no table of the section (also an empty line)
constexpr int kNoParenthesis = 1408;   // no "(" after the name of a table with arguments
constexpr int kBadArgumentEnd = 1409;  // after an argument neither "," nor ")" as required
constexpr int kRealTooLarge = 1030;    // beyond the range of a double
constexpr int kIntegerRange = 1031;    // beyond -2147483647..2147483647
}  // namespace load_error

// A bad line as a message quotes it: at most kQuotedWidth (store/quoted_text.h) of its
// characters, around the fault when the line is longer, each byte that cannot be shown as "?",
// and the column of the fault in them (`position` less the characters left out before them).
struct QuotedLine {
  std::string text;
  int column = 0;
  bool operator==(const QuotedLine&) const = default;
};
QuotedLine quoted_line(std::string_view line, std::size_t position);

// Why a load stopped: the load-error number, the bad line as a message quotes it and the
// position in the whole line (no line and position 0 for kCannotOpen and for an empty line),
// and for kCannotOpen the file layer's reason ("No such file or directory", "It is not a regular
// file", ...). Only the quoted part of the line is kept: a line may be as long as its file, a
// binary file read as text one line of gigabytes, which a copy would hold twice in memory.
struct LoadError {
  int number = 0;
  QuotedLine line = {};
  int position = 0;
  std::string reason = {};
};

// Loads the fact file `path` into `section`, adding each line's fact at the end of its table.
// Returns false and fills `error` at the first bad line; the facts of earlier lines stay.
// A file that cannot be opened or read gives load_error::kCannotOpen and changes nothing.
bool load_section(const Section& section, const std::string& path, LoadError& error);

// As load_section, from the bytes of a whole file held in memory.
bool load_section_text(const Section& section, std::string_view text, LoadError& error);

// The message for a load-error number: what is wrong and how to repair the line.
std::string load_error_message(int number);

// Writes every fact of `section` to `path`, one fact a line, CR LF ended, as every file of the
// user is saved (platform::write_file), so a failed save leaves any old file whole. Returns why
// it failed: the file cannot be written, or a value has no text form (see section_text).
std::optional<platform::FileError> save_section(const Section& section, const std::string& path);

// The text save_section writes; nullopt when a fact holds a value that would not read back
// (a real that is infinite or not a number, or the integer -2147483648).
std::optional<std::string> section_text(const Section& section);

// One value as the writer writes it (a list of names, say, for a message); nullopt as above.
std::optional<std::string> value_text(const Value& value);

}  // namespace qorm::store
