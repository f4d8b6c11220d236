// Tests of the pending-list table: its order, and putting back the lists as built.
#include "store/pending_lists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "store/rule_names.h"

namespace qorm::store {
namespace {

using Lists = std::vector<std::pair<std::string, facts::Ints>>;

Lists lists(PendingLists& table) {
  Lists out;
  table.walk([&](const facts::pending_list& p) { out.push_back({p.conclusion, p.rule_numbers}); });
  return out;
}

// What a consultation does to a list: take a rule out of it, which moves it to the end.
void reduce(PendingLists& table, const std::string& k, int rule_no) {
  ASSERT_TRUE(table.reduce_first(k, rule_no));
}

const Lists kBuilt{{"A", {1, 3}}, {"B", {2}}, {"C", {4, 5, 6}}};
constexpr BuiltFrom kFrom{.rules = 5, .declarations = 1};

class PendingListsTest : public ::testing::Test {
 protected:
  PendingListsTest() {
    for (const auto& [k, numbers] : kBuilt) table.add({k, numbers});
    table.mark_as_built(kFrom);
  }
  PendingLists table;
};

TEST_F(PendingListsTest, ReducingMovesAListToTheEndAndFindsItThere) {
  reduce(table, "A", 1);
  reduce(table, "B", 2);
  reduce(table, "A", 3);
  EXPECT_EQ(lists(table), (Lists{{"C", {4, 5, 6}}, {"B", {}}, {"A", {}}}));
  EXPECT_EQ(table.first_with("A")->rule_numbers, facts::Ints{});
  EXPECT_EQ(table.first_with("Z"), nullptr);
  EXPECT_EQ(table.size(), 3u);
}

// However the lists were reduced, removed or added to, they come back as built, in their order.
TEST_F(PendingListsTest, SetAsideAndPutBackGivesTheListsAsBuilt) {
  for (int round = 0; round < 3; ++round) {
    reduce(table, "C", 5);
    reduce(table, "A", 1);
    table.add({"D", {9}});
    table.add({"A", {7}});
    ASSERT_TRUE(table.remove_first_with("B", [](const auto&) { return true; }));
    table.set_aside();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.first_with("C"), nullptr);
    EXPECT_EQ(lists(table), Lists{});
    ASSERT_TRUE(table.put_back(kFrom));
    EXPECT_EQ(lists(table), kBuilt);
    EXPECT_EQ(table.first_with("D"), nullptr);
    EXPECT_EQ(table.first_with("A")->rule_numbers, (facts::Ints{1, 3}));
  }
}

TEST_F(PendingListsTest, NothingIsPutBackForOtherSourcesOrWithoutSettingAside) {
  reduce(table, "A", 1);
  EXPECT_FALSE(table.put_back(kFrom));  // not set aside: the table stays as it is
  EXPECT_EQ(lists(table).back(), (std::pair<std::string, facts::Ints>{"A", {3}}));
  table.set_aside();
  EXPECT_FALSE(table.put_back({.rules = 6, .declarations = 1}));
  EXPECT_TRUE(table.empty());
  table.add({"E", {8}});
  EXPECT_EQ(lists(table), (Lists{{"E", {8}}}));
  table.set_aside();  // never marked as built: a plain clearing
  EXPECT_FALSE(table.put_back(kFrom));
  EXPECT_TRUE(table.empty());
}

TEST_F(PendingListsTest, AddingToAListSetAsideStartsAnEmptyTable) {
  table.set_aside();
  table.add({"B", {2}});
  EXPECT_EQ(lists(table), (Lists{{"B", {2}}}));
}

// Conclusions numbered by the rule names are found by number through every change of the table,
// as by their texts; numbers of other rule names, or of a table cleared since, go by the text.
TEST(PendingLists, ConclusionsNumberedByTheRuleNamesAreFoundByNumber) {
  auto names = std::make_shared<RuleNames>();
  for (const char* k : {"A", "B", "C", "D"})
    names->numbers.insert(k, static_cast<std::uint32_t>(names->numbers.size()));
  PendingLists table;
  table.number_by(names);
  for (std::uint32_t k = 0; k < kBuilt.size(); ++k)
    table.add({kBuilt[k].first, kBuilt[k].second}, k);
  table.mark_as_built(kFrom);
  EXPECT_EQ(table.numbered_by(), names.get());
  EXPECT_TRUE(table.reduce_first(*names, 0, 1));
  EXPECT_FALSE(table.reduce_first(*names, 0, 1));
  EXPECT_FALSE(table.reduce_first(*names, 3, 9));
  table.add({"D", {9}});
  EXPECT_TRUE(table.reduce_first(*names, 3, 9));
  table.add({"A", {7}});
  EXPECT_EQ(lists(table), (Lists{{"B", {2}}, {"C", {4, 5, 6}}, {"A", {3}}, {"D", {}}, {"A", {7}}}));
  const auto numbers = [&] {
    std::vector<std::uint32_t> out;
    table.walk_numbered([&](const facts::pending_list&, std::uint32_t k) { out.push_back(k); });
    return out;
  };
  EXPECT_EQ(numbers(), (std::vector<std::uint32_t>{1, 2, 0, 3, 0}));
  table.add({"Z", {11}});  // a conclusion the rule names lack goes by its text
  table.add({"Z", {12}});
  EXPECT_EQ(table.first_with("Z")->rule_numbers, facts::Ints{11});

  table.set_aside();
  ASSERT_TRUE(table.put_back(kFrom));
  EXPECT_EQ(table.first_with("Z"), nullptr);
  EXPECT_FALSE(table.reduce_first(*names, 3, 9));  // the list of D went with the put-back
  EXPECT_TRUE(table.reduce_first(*names, 0, 1));
  auto other = std::make_shared<RuleNames>();
  other->numbers.insert("C", 0);
  EXPECT_TRUE(table.reduce_first(*other, 0, 5));
  EXPECT_EQ(lists(table), (Lists{{"B", {2}}, {"A", {3}}, {"C", {4, 6}}}));

  table.clear();
  EXPECT_EQ(table.numbered_by(), nullptr);
  table.add({"B", {8}});
  EXPECT_TRUE(table.reduce_first(*names, 1, 8));
  EXPECT_EQ(lists(table), (Lists{{"B", {}}}));
  EXPECT_EQ(numbers(), (std::vector<std::uint32_t>{RuleNames::kNone}));
}

// Only the first list of a conclusion is reduced, and only by a number it holds (its first
// occurrence); a failed reduction changes nothing.
TEST(PendingLists, ReducingTakesTheFirstListOfAConclusionOnly) {
  PendingLists table;
  table.add({"A", {1, 2, 1}});
  table.add({"B", {2}});
  table.add({"A", {3}});
  const std::uint64_t before = table.changes();
  EXPECT_FALSE(table.reduce_first("A", 3));
  EXPECT_FALSE(table.reduce_first("Z", 1));
  EXPECT_EQ(table.changes(), before);
  EXPECT_TRUE(table.reduce_first("A", 1));
  EXPECT_GT(table.changes(), before);
  EXPECT_EQ(lists(table), (Lists{{"B", {2}}, {"A", {3}}, {"A", {2, 1}}}));
  EXPECT_TRUE(table.reduce_first("A", 3));
  EXPECT_EQ(lists(table), (Lists{{"B", {2}}, {"A", {2, 1}}, {"A", {}}}));
}

// Reduced during a walk, the row the visitor holds stays as it was; the walk meets the reduced
// row again at the end, as a row added there.
TEST(PendingLists, ReducingDuringAWalkLeavesTheVisitedRowAlone) {
  PendingLists table;
  table.add({"A", {1, 2}});
  table.add({"B", {3}});
  Lists seen;
  table.walk([&](const facts::pending_list& p) {
    if (p.conclusion == "A" && p.rule_numbers.size() == 2) {
      EXPECT_TRUE(table.reduce_first("A", 1));
      EXPECT_EQ(p.rule_numbers, (facts::Ints{1, 2}));
    }
    seen.push_back({p.conclusion, p.rule_numbers});
  });
  EXPECT_EQ(seen, (Lists{{"A", {1, 2}}, {"B", {3}}, {"A", {2}}}));
  EXPECT_EQ(lists(table), (Lists{{"B", {3}}, {"A", {2}}}));
}

// Two lists of one conclusion: the first in table order is found and removed first.
TEST(PendingLists, OfTwoListsOfAConclusionTheEarlierComesFirst) {
  PendingLists table;
  table.add({"A", {1}});
  table.add({"B", {2}});
  table.add({"A", {3}});
  EXPECT_EQ(table.first_with("A")->rule_numbers, facts::Ints{1});
  ASSERT_TRUE(table.remove_first_with("A", [](const auto& p) { return p.rule_numbers[0] == 1; }));
  table.add({"A", {4}});
  EXPECT_EQ(lists(table), (Lists{{"B", {2}}, {"A", {3}}, {"A", {4}}}));
  EXPECT_EQ(table.first_with("A")->rule_numbers, facts::Ints{3});
}

// A walk sees what its visitor adds at the end and passes over what it removes.
TEST(PendingLists, AWalkFollowsTheChangesItsVisitorMakes) {
  PendingLists table;
  table.add({"A", {1}});
  table.add({"B", {2}});
  std::vector<std::string> seen;
  table.walk([&](const facts::pending_list& p) {
    seen.push_back(p.conclusion);
    if (p.conclusion == "A") {
      table.remove_first_with("B", [](const auto&) { return true; });
      table.add({"C", {3}});
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(table.size(), 2u);
}

}  // namespace
}  // namespace qorm::store
