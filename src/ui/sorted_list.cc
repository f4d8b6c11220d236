// The order of a sorted list: case-blind on letters, stable.
#include "ui/sorted_list.h"

#include <algorithm>

namespace qorm::ui {

std::vector<std::string> sorted_as_listed(std::vector<std::string> entries) {
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  std::stable_sort(entries.begin(), entries.end(), [&](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
  });
  return entries;
}

}  // namespace qorm::ui
