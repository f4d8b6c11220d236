// Numeric names: names that are numbers written as text, constants rather than variables.
#pragma once

#include <string>

namespace qorm::store {

// True when `name` reads as a real (store/real_reading.h): a number with any blanks before and
// after it, or, with no blank at all, NAN or INF in any letter case after an optional sign.
bool is_numeric_constant(const std::string& name);

}  // namespace qorm::store
