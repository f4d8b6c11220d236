// Names get their numbers in the order they are first seen, and keep them as the table grows.
#include "inference/name_numbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "store/lists.h"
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

// A name's negation is the name with its leading "n" taken off, or with one put on; "nnx" is the
// negation of no name, so that of "nx" is "x" whichever is asked first.
TEST(NameNumbers, NegationsAreTheNegatedNamesWhetherTheRuleNamesPairThemOrNot) {
  const std::vector<std::string> names{"nnx", "nx", "x", "ny", "y", "z", "", "n"};
  auto rules = std::make_shared<store::RuleNames>();
  for (const std::string& name : names)
    rules->numbers.insert(name, static_cast<std::uint32_t>(rules->numbers.size()));
  // As a load pairs its conditions: "nnx", "nx" and "ny" are conditions, "x" is one without "n".
  rules->without_n = {1,
                      2,
                      2,
                      4,
                      store::RuleNames::kNone,
                      store::RuleNames::kNone,
                      store::RuleNames::kNone,
                      store::RuleNames::kNone};
  for (const bool paired : {false, true})
    for (const bool backwards : {false, true}) {
      NameNumbers n;
      if (paired) n.clear(rules);
      for (const std::string& name : names) n.id(name);
      for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[backwards ? names.size() - 1 - i : i];
        EXPECT_EQ(n.name(n.negation(n.find(name))), store::negacja(name))
            << name << (paired ? " paired" : "") << (backwards ? " backwards" : "");
      }
      EXPECT_EQ(n.size(), names.size() + 1);  // "nz" is the only new name
    }
}

}  // namespace
}  // namespace qorm::inference
