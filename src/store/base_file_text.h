// The text of a loaded base file, read again for the inspection commands.
#pragma once

#include <string>

namespace qorm::store {

// The whole file at `path` with every carriage return dropped. A file that can no longer be read
// raises the operating-system run-time error (7000 + its number) that ends the command.
std::string base_file_text(const std::string& path);

}  // namespace qorm::store
