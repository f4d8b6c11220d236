// The line of a progress dialog.
#include "ui/progress.h"

#include <algorithm>

namespace qorm::ui {

std::string progress_text(const ProgressStep& step) {
  const std::string flattenings = std::to_string(step.flattenings) + " flattenings so far";
  if (step.total == 0) return flattenings;
  const std::size_t under_way = std::min(step.done + 1, step.total);
  return step.item + " " + std::to_string(under_way) + " of " + std::to_string(step.total) + ", " +
         flattenings;
}

}  // namespace qorm::ui
