// The messages of the load errors: what is wrong with a line, how to repair it, and the line
// as a message quotes it.
#include <algorithm>

#include "store/fact_file.h"
#include "store/quoted_text.h"

namespace qorm::store {

std::string load_error_message(int number) {
  switch (number) {
    case load_error::kCannotOpen:
      return "The file cannot be opened. Check that it exists, that it is a file and that you "
             "may read it.";
    case load_error::kNoInteger:
      return "An integer is expected here: digits, optionally after \"-\" (never \"+\"), or 0x "
             "and hexadecimal digits, or 0o and octal digits.";
    case load_error::kNoReal:
      return "A real number is expected here, such as 5, 0.5, .5, -0.25 or 1E-3; an exponent "
             "letter must be followed by digits.";
    case load_error::kNoString:
      return "A string is expected here, written between double quotes (\"...\"); write a "
             "double quote inside it as \\\".";
    case load_error::kSecondFact:
      return "A second fact begins here, on the line of another. Put every fact on a line of its "
             "own.";
    case load_error::kNoList:
      return "A list is expected here, written between square brackets: [] or [item,item].";
    case load_error::kBadListItem:
      return "After a list element, \",\" and the next element or the closing \"]\" is "
             "expected.";
    case load_error::kUnknownName:
      return "The line does not begin with the name of a fact of this base. Check the spelling "
             "and letter case of the name, write \"(\" right after it without a blank, and "
             "remove empty lines.";
    case load_error::kNoParenthesis:
      return "\"(\" is expected right after the name of the fact.";
    case load_error::kBadArgumentEnd:
      return "After this argument, \",\" and the next argument or the closing \")\" is "
             "expected; check the number of arguments of the fact.";
    case load_error::kRealTooLarge:
      return "A real number is too large to be held.";
    case load_error::kIntegerRange:
      return "An integer lies outside the range -2147483647 to 2147483647.";
  }
  return "Unknown load error " + std::to_string(number) + ".";
}

QuotedLine quoted_line(std::string_view line, std::size_t position) {
  // A line longer than a message quotes, such as a binary file read as text, is quoted around
  // the fault.
  std::size_t start = 0;
  if (line.size() > kQuotedWidth && position > kQuotedWidth)
    start = std::min(position - kQuotedWidth / 2, line.size() - kQuotedWidth);
  QuotedLine quoted{std::string(line.substr(start, kQuotedWidth)),
                    static_cast<int>(position - start)};
  for (char& c : quoted.text) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes, and the bytes code page 1250 leaves undefined, cannot be shown.
    if (byte < 0x20 || byte == 0x7f || byte == 0x81 || byte == 0x83 || byte == 0x88 ||
        byte == 0x90 || byte == 0x98)
      c = '?';
  }
  return quoted;
}

}  // namespace qorm::store
