// Upper case as the ANSI code page of the system (1250) maps it.
#pragma once

#include <string>

namespace qorm::platform {

// `text` with every lower-case letter of code page 1250 turned into its capital, one byte at a
// time; other bytes stay as they are.
std::string ansi_upper(std::string text);

}  // namespace qorm::platform
