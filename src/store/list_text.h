// A list of names as a fact file writes it, for the notes that name faulty names.
#pragma once

#include "store/bases.h"

namespace qorm::store {

// "[" then each name in double quotes, escaped as in a fact file, separated by "," then "]".
std::string list_text(const facts::Strings& names);

}  // namespace qorm::store
