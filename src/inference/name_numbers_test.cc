// Names get their numbers in the order they are first seen, and keep them as the table grows.
#include "inference/name_numbers.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "store/rule_names.h"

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

TEST(NameNumbers, StartsFromTheRuleNamesAndNumbersOnlyTheOthers) {
  auto rules = std::make_shared<store::RuleNames>();
  rules->numbers.insert("fever", 0);
  rules->numbers.insert("nfever", 1);
  NameNumbers n;
  n.id("left over");
  n.clear(rules);
  EXPECT_EQ(n.numbered_from(), rules.get());
  EXPECT_EQ(n.size(), 2u);
  EXPECT_EQ(n.find("left over"), kNoName);
  EXPECT_EQ(n.id("nfever"), 1u);
  EXPECT_EQ(n.id("cough"), 2u);
  EXPECT_EQ(n.id("fever"), 0u);
  EXPECT_EQ(n.find("cough"), 2u);
  EXPECT_EQ(n.name(1), "nfever");
  EXPECT_EQ(n.name(2), "cough");
  n.clear();
  EXPECT_EQ(n.numbered_from(), nullptr);
  EXPECT_EQ(n.find("fever"), kNoName);
  EXPECT_EQ(n.id("cough"), 0u);
}

}  // namespace
}  // namespace qorm::inference
