// Names get their numbers in the order they are first seen, and keep them as the table grows.
#include "inference/name_numbers.h"

#include <string>

#include <gtest/gtest.h>

namespace qorm::inference {
namespace {

TEST(NameNumbers, NumbersInOrderOfFirstSightThroughGrowth) {
  NameNumbers n;
  EXPECT_EQ(n.find("a"), kNoName);
  EXPECT_EQ(n.id("a"), 0u);
  EXPECT_EQ(n.id(""), 1u);  // the empty name is a name like any other
  EXPECT_EQ(n.id("a"), 0u);
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(n.id("name_" + std::to_string(i)), NameId(i + 2));
  EXPECT_EQ(n.size(), 100002u);
  EXPECT_EQ(n.find("name_99999"), 100001u);
  EXPECT_EQ(n.find("name_100000"), kNoName);
  EXPECT_EQ(n.name(0), "a");
  EXPECT_EQ(n.name(50002), "name_50000");
  n.clear();
  EXPECT_EQ(n.size(), 0u);
  EXPECT_EQ(n.find("a"), kNoName);
  EXPECT_EQ(n.id("b"), 0u);
}

}  // namespace
}  // namespace qorm::inference
