// The program's own file path.
#pragma once

#include <string>

namespace qorm::platform {

// The absolute path of the running program's file; empty when the system does not tell it.
std::string program_path();

}  // namespace qorm::platform
