// Sorted lists: byte order, stable for equal entries.
#include "ui/sorted_position.h"

#include <algorithm>

namespace qorm::ui {

std::size_t sorted_position(const std::vector<std::string>& entries, const std::string& entry) {
  // std::string compares its bytes as unsigned char.
  return static_cast<std::size_t>(std::upper_bound(entries.begin(), entries.end(), entry) -
                                  entries.begin());
}

}  // namespace qorm::ui
