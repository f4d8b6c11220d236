// The line of a progress dialog.
#include "ui/progress.h"

#include <limits>

namespace qorm::ui {

std::string progress_text(const ProgressStep& step) {
  const std::string flattenings = std::to_string(step.flattenings) + " flattenings so far";
  if (step.total == 0) return flattenings;
  // Done at or past the total shows the total, so finished work reads "model 5 of 5"; done + 1 is
  // taken only below the total, so it cannot overflow.
  const std::size_t under_way = step.done < step.total ? step.done + 1 : step.total;
  return step.item + " " + std::to_string(under_way) + " of " + std::to_string(step.total) + ", " +
         flattenings;
}

std::string longest_progress_text(const std::string& item) {
  // Every count at its maximum gives the most digits each can print.
  constexpr std::size_t kMost = std::numeric_limits<std::size_t>::max();
  return progress_text({item, kMost, kMost, std::numeric_limits<std::uint64_t>::max()});
}

}  // namespace qorm::ui
