// The text of a list of strings as a fact file writes it, for the reports that quote one.
#pragma once

#include <string>

#include "store/bases.h"

namespace qorm::validation {

// "[", each string in double quotes (a double quote, a backslash, a line feed and a carriage
// return escaped with a backslash), separated by "," without blanks, and "]".
std::string string_list_term(const facts::Strings& items);

}  // namespace qorm::validation
