// Where a long test or search stands, as its progress dialog shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qorm::ui {

// What the work counts in its outer loop ("rule", "model"), how many of them it has done of how
// many, and how many flattenings it has gone through so far. A `total` of 0 means the work has
// not told where it stands yet.
struct ProgressStep {
  std::string item;
  std::size_t done = 0;
  std::size_t total = 0;
  std::uint64_t flattenings = 0;
};

// The dialog's line: "rule 12 of 1000, 3456 flattenings so far", the item under way counted from
// 1 and never past the total; without a total only the flattenings.
std::string progress_text(const ProgressStep& step);

// The longest line progress_text gives for `item`: every count at its largest.
std::string longest_progress_text(const std::string& item);

}  // namespace qorm::ui
