// FirstAtMost finds what a look at every position of the stretch finds.
#include "verification/first_at_most.h"

#include <gtest/gtest.h>

#include <random>

namespace qorm::verification {
namespace {

TEST(FirstAtMost, FindsTheFirstPositionAtMostTheLimit) {
  const FirstAtMost none;
  EXPECT_EQ(none.find(0, 0, 5), 0u);
  EXPECT_EQ(none.find(0, 3, 5), 3u);  // nothing past the values

  const FirstAtMost f({9, 4, 7, 3, 8});
  EXPECT_EQ(f.find(0, 5, 4), 1u);
  EXPECT_EQ(f.find(2, 5, 4), 3u);
  EXPECT_EQ(f.find(2, 3, 4), 3u);  // the stretch ends before the 3
  EXPECT_EQ(f.find(0, 5, 2), 5u);
  EXPECT_EQ(f.find(4, 4, 9), 4u);
  EXPECT_EQ(f.find(4, 9, 8), 4u);  // a stretch past the end
  EXPECT_EQ(f.find(0, 9, 2), 9u);
}

TEST(FirstAtMost, AgreesWithALookAtEveryPosition) {
  std::mt19937 random(7);
  for (std::size_t size : {1u, 2u, 5u, 64u, 100u, 1000u}) {
    std::vector<std::size_t> values(size);
    for (std::size_t& v : values) v = random() % 50;
    const FirstAtMost f(values);
    for (int query = 0; query < 300; ++query) {
      const std::size_t from = random() % (size + 1);
      const std::size_t to = from + random() % (size + 1 - from);
      const std::size_t limit = random() % 50;
      std::size_t expected = from;
      while (expected < to && values[expected] > limit) ++expected;
      ASSERT_EQ(f.find(from, to, limit), expected) << size << " " << from << " " << to;
    }
  }
}

}  // namespace
}  // namespace qorm::verification
