// Where a sorted list puts a new entry.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qorm::ui {

// The position of `entry` in the sorted `entries`: after every entry that is not greater, bytes
// compared as unsigned (code page 1250 letters after ASCII), so that equal entries keep the
// order in which they came.
std::size_t sorted_position(const std::vector<std::string>& entries, const std::string& entry);

}  // namespace qorm::ui
