// The order in which a sorted list box or drop-down list shows its entries.
#pragma once

#include <string>
#include <vector>

namespace qorm::ui {

// Letters compared without regard to case (code page 1250 bytes otherwise as unsigned); entries
// that differ only in case keep their order.
std::vector<std::string> sorted_as_listed(std::vector<std::string> entries);

}  // namespace qorm::ui
