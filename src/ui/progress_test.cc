// The progress dialog's line.
#include "ui/progress.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qorm::ui {
namespace {

// Done 0 shows item 1, done 11 of 1000 shows 12, done equal to the total stays at the total, and a
// total of 0 drops the position entirely.
TEST(ProgressText, CountsTheItemUnderWayAndTheFlattenings) {
  const struct {
    ProgressStep step;
    const char* text;
  } cases[] = {
      {{"rule", 0, 1000, 0}, "rule 1 of 1000, 0 flattenings so far"},
      {{"rule", 11, 1000, 3456}, "rule 12 of 1000, 3456 flattenings so far"},
      {{"model", 5, 5, 7}, "model 5 of 5, 7 flattenings so far"},  // done: stays at the last
      {{"rule", SIZE_MAX, SIZE_MAX, 0},
       "rule 18446744073709551615 of 18446744073709551615, 0 flattenings so far"},
      {{"rule", 0, 0, 42}, "42 flattenings so far"},  // no position told yet
  };
  for (const auto& c : cases) EXPECT_EQ(progress_text(c.step), c.text);
}

// The expected digits assume a 64-bit std::size_t for the two counts, matching the std::uint64_t
// flattenings.
TEST(ProgressText, TheLongestLineHasEveryCountAtItsLargest) {
  EXPECT_EQ(longest_progress_text("model"),
            "model 18446744073709551615 of 18446744073709551615, 18446744073709551615 "
            "flattenings so far");
}

}  // namespace
}  // namespace qorm::ui
