// The resultant table keeps its rows in order and finds them by name or number through every
// change, walk and sweep.
#include "inference/resultant_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "store/rule_names.h"
#include "store/walk_rules_test.h"

namespace qorm::inference {
namespace {

// Writes each row as name=cf with the CF cut to an int and a trailing space, so equal texts mean
// the same rows in the same order.
std::string text(const std::vector<facts::wypadkowa_prbd>& rows) {
  std::string out;
  for (const auto& r : rows) out += r.name + "=" + std::to_string(static_cast<int>(r.cf)) + " ";
  return out;
}

// Accepts any row, so a removal takes the first row of the name.
const auto kAny = [](const facts::wypadkowa_prbd&) { return true; };
constexpr const char* kRuleNames[] = {"a", "b", "c"};

TEST(ResultantTable, RowsByNameFollowRemovalsAnywhereInTheirChain) {
  ResultantTable t;
  // Rows alternate a=1, b=2, a=3 and so on, giving a the chain 1, 3, 5.
  for (int v = 1; v <= 6; ++v) t.add({v % 2 ? "a" : "b", double(v)});
  EXPECT_EQ(t.first_with("a")->cf, 1);
  // The middle, the first and the last row of "a".
  EXPECT_TRUE(t.remove_first_with("a", [](const auto& r) { return r.cf == 3; }));
  // After 3 is removed from the middle, this removes the head 1, so the first CF of a moves to 5.
  EXPECT_TRUE(t.remove_first_with("a", kAny));
  EXPECT_EQ(text(t.rows_with("a")), "a=5 ");
  EXPECT_EQ(*t.first_cf(t.find("a")), 5);
  // Removing the last row empties a's chain, so both look-ups give nullptr.
  EXPECT_TRUE(t.remove_first_with("a", kAny));
  EXPECT_EQ(t.first_with("a"), nullptr);
  EXPECT_EQ(t.first_cf(t.find("a")), nullptr);
  // The emptied chain takes the new slot as both head and tail.
  t.add({"a", 7});
  EXPECT_EQ(*t.first_cf(t.find("a")), 7);
  EXPECT_EQ(text(t.rows_with("a")), "a=7 ");
  // a=7 comes after the b rows because it was added last.
  EXPECT_EQ(text(t.rows()), "b=2 b=4 b=6 a=7 ");
  EXPECT_TRUE(t.contains_with("b", [](const auto& r) { return r.cf == 6; }));
  // z was never numbered, so find gives kNoName, which lies beyond the chains.
  EXPECT_FALSE(t.contains_with("z", kAny));
  EXPECT_FALSE(t.remove_first_with("z", kAny));
  EXPECT_EQ(t.size(), 4u);
}

// Numbered from the rule names, a table knows names that have no row yet, and looks them up like
// any name without a row.
TEST(ResultantTable, RuleNamesWithoutRowsAreFoundEmpty) {
  auto rules = std::make_shared<store::RuleNames>();
  // Numbers a as 0, b as 1 and c as 2.
  for (std::uint32_t n = 0; n < 3; ++n) rules->numbers.insert(kRuleNames[n], n);
  ResultantTable t;
  t.clear(rules);
  EXPECT_EQ(t.find("c"), 2u);
  EXPECT_EQ(t.first_with("c"), nullptr);
  // c has a number but no row, so the look-up by number 2 also gives nullptr.
  EXPECT_EQ(t.first_cf(2), nullptr);
  EXPECT_FALSE(t.contains_with("c", kAny));
  EXPECT_EQ(text(t.rows_with("c")), "");
  EXPECT_FALSE(t.remove_first_with("c", kAny));
  t.add(t.id("b"), 4);
  // d is new, so it takes the next number, 3.
  t.add({"d", 5});
  // Adds a row for c directly by its number.
  t.add(2, 6);
  EXPECT_EQ(t.find("d"), 3u);
  EXPECT_EQ(text(t.rows()), "b=4 d=5 c=6 ");
  EXPECT_EQ(*t.first_cf(2), 6);
  // Number 1 is b, so the b row goes.
  EXPECT_TRUE(t.remove_first_with(NameId{1}, kAny));
  EXPECT_EQ(text(t.rows()), "d=5 c=6 ");
}

TEST(ResultantTable, NumbersStayThroughSweepsUntilClear) {
  ResultantTable t;
  const NameId early = t.id("early");  // numbered before it has a row
  // 100 names with 30 rows each.
  for (int v = 0; v < 3000; ++v) t.add({std::to_string(v % 100), double(v)});
  for (int v = 0; v < 2900; ++v)
    ASSERT_TRUE(t.remove_first_with(std::to_string(v % 100), kAny));  // sweeps on the way
  EXPECT_EQ(t.size(), 100u);
  // Each name keeps only its last row; 42 keeps its thirtieth, cf 2942, which is 29 * 100 + 42.
  EXPECT_EQ(t.first_with(t.find("42"))->cf, 2942);
  EXPECT_EQ(*t.first_cf(t.find("42")), 2942);  // after the chains were linked again
  // early's number survives the sweeps even though it has no row.
  EXPECT_EQ(t.first_with(early), nullptr);
  t.add({"early", 1});
  EXPECT_EQ(t.first_with(early)->cf, 1);
  EXPECT_EQ(t.name(early), "early");
  EXPECT_EQ(t.id("early"), early);
  EXPECT_EQ(t.first_with(kNoName), nullptr);

  // Outside a walk, clear forgets the names too: names() drops to 0 and find gives kNoName.
  t.clear();
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.names(), 0u);
  EXPECT_EQ(t.find("early"), kNoName);
  EXPECT_EQ(t.first_with("42"), nullptr);
}

TEST(ResultantTable, WalksSeeRowsAddedAndSkipRowsRemoved) {
  ResultantTable t;
  for (int v = 1; v <= 4; ++v) t.add({v % 2 ? "odd" : "even", double(v)});
  std::vector<int> seen;
  t.walk([&](const facts::wypadkowa_prbd& r) {
    seen.push_back(static_cast<int>(r.cf));
    // Removal during a walk only marks the slot dead, and the walk skips it because each slot's
    // live flag is checked as the walk reaches it.
    if (r.cf == 1) t.remove_first_with("even", kAny);  // row 2, not yet visited
    if (r.cf == 3) t.remove_first_with("odd", kAny);   // row 1, already visited
    // A row appended during the walk is visited, since the loop re-reads slots_.size() at each
    // step.
    if (r.cf == 4) t.add({"odd", 5});
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 3, 4, 5}));
  EXPECT_EQ(text(t.rows()), "odd=3 even=4 odd=5 ");
  EXPECT_EQ(t.first()->cf, 3);
  // walk_until returns true because the visitor stops at the row with CF 4.
  EXPECT_TRUE(t.walk_until([](const auto& r) { return r.cf == 4; }));

  std::vector<std::pair<std::string, NameId>> appended;
  const std::uint64_t mark = t.appended();
  t.add({"even", 6});
  t.add({"new", 7});
  // The removed even=6 is dead, so walk_appended_since skips it.
  t.remove_first_with("even", [](const auto& r) { return r.cf == 6; });
  t.walk_appended_since(
      mark, [&](const facts::wypadkowa_prbd& r, NameId id) { appended.emplace_back(r.name, id); });
  // Only "new" is visited, together with its number.
  EXPECT_EQ(appended, (std::vector<std::pair<std::string, NameId>>{{"new", t.find("new")}}));
}

TEST(ResultantTable, ClearDuringAWalkEndsTheRowsButNotTheWalk) {
  ResultantTable t;
  t.add({"a", 1});
  t.add({"b", 2});
  int visits = 0;
  t.walk([&](const facts::wypadkowa_prbd&) {
    ++visits;
    // A clear inside a walk marks every slot dead and resets the chains while keeping the slots
    // and names, so the walk visits nothing further and b is never seen.
    t.clear();
  });
  EXPECT_EQ(visits, 1);
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.first_with("b"), nullptr);
  t.add({"b", 3});
  // Only the new row remains, since the sweep after the walk dropped the dead slots.
  EXPECT_EQ(text(t.rows()), "b=3 ");
}

}  // namespace
}  // namespace qorm::inference

namespace qorm::testing {

// A name per value, with the value as its CF.
template <>
struct TableAccess<inference::ResultantTable> {
  // Names each row by the decimal of its value and uses that value as its CF, for the shared
  // walk-rule tests.
  static void add(inference::ResultantTable& t, int v) {
    t.add({std::to_string(v), static_cast<double>(v)});
  }
  static bool remove(inference::ResultantTable& t, int v) {
    // Removes the first row of the value's name.
    return t.remove_first_with(std::to_string(v), [](const auto&) { return true; });
  }
  static int value(const facts::wypadkowa_prbd& r) { return static_cast<int>(r.cf); }
};

// Runs the shared WalkRules suite on ResultantTable.
INSTANTIATE_TYPED_TEST_SUITE_P(Inference, WalkRules, inference::ResultantTable);

}  // namespace qorm::testing
