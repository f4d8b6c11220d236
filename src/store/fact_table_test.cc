// The order of both fact tables, plain and indexed, as one typed suite, and the walk rules of
// the tables of facts of the store.
#include "store/fact_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/indexed_fact_table.h"
#include "store/pending_lists.h"
#include "store/walk_rules_test.h"

namespace qorm {
namespace {

struct Row {
  int v;
};
// Keys rows by v % 2, so in the indexed table the rows 1 and 3 share one chain and 2 another.
struct ByParity {
  int operator()(const Row& r) const { return r.v % 2; }
};

// Each test gets a fresh table of the listed type in t; values() flattens its live rows, in table
// order, to their v fields.
template <class Table>
class FactTables : public ::testing::Test {
 protected:
  std::vector<int> values() const {
    std::vector<int> out;
    for (const Row& r : t.rows()) out.push_back(r.v);
    return out;
  }
  Table t;
};

using Tables = ::testing::Types<FactTable<Row>, IndexedFactTable<Row, ByParity>>;
// Every TYPED_TEST below runs once for FactTable<Row> and once for IndexedFactTable<Row,
// ByParity>, holding both to one order.
TYPED_TEST_SUITE(FactTables, Tables);

TYPED_TEST(FactTables, AddsAtBothEndsAndRemoves) {
  auto& t = this->t;
  t.add({2});
  t.add({3});
  t.add_front({1});
  t.add({2});
  EXPECT_EQ(this->values(), (std::vector<int>{1, 2, 3, 2}));
  // Only the earliest of the two 2s goes, so the later one stays after 3.
  EXPECT_TRUE(t.remove_first([](const Row& r) { return r.v == 2; }));
  EXPECT_EQ(this->values(), (std::vector<int>{1, 3, 2}));
  // 3 and the remaining 2 match, and the count of removed rows comes back.
  EXPECT_EQ(t.remove_all([](const Row& r) { return r.v > 1; }), 2u);
  EXPECT_EQ(this->values(), (std::vector<int>{1}));
  EXPECT_FALSE(t.remove_first([](const Row& r) { return r.v == 9; }));
  // ASSERT stops the test here so first()->v is never read through nullptr.
  ASSERT_NE(t.first(), nullptr);
  EXPECT_EQ(t.first()->v, 1);
  t.clear();
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.first(), nullptr);
}

// Rows added at the front during a walk are not seen by it; after a clear they come first.
TYPED_TEST(FactTables, AddingAtTheFront) {
  auto& t = this->t;
  t.add({1});
  t.add({2});
  std::vector<int> seen;
  t.walk([&](const Row& r) {
    seen.push_back(r.v);
    // 0 lands before the row being visited, where the walk has already been.
    if (r.v == 1) t.add_front({0});
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(this->values(), (std::vector<int>{0, 1, 2}));
  t.clear();
  t.add({8});
  // 6 goes before 8 although it is added after it.
  t.add_front({6});
  EXPECT_EQ(this->values(), (std::vector<int>{6, 8}));
}

// The row handed over is the first live one, whole; a walk under way passes over it.
TEST(FactTable, TakeFirstHandsOverTheFirstLiveRow) {
  FactTable<std::vector<int>> t;
  // An empty table has nothing to hand over.
  EXPECT_FALSE(t.take_first());
  t.add({1, 2});
  t.add({3});
  t.add({4});
  t.add_front({0});
  // With no predicate the first row, 0, goes, so {1, 2} is the first live row.
  ASSERT_TRUE(t.remove_first());
  EXPECT_EQ(t.take_first(), (std::vector<int>{1, 2}));
  std::vector<std::vector<int>> seen;
  t.walk([&](const std::vector<int>& r) {
    seen.push_back(r);
    if (r == std::vector<int>{3}) {
      // Taking the row under visit removes it, yet the walk goes on to {4}.
      EXPECT_EQ(t.take_first(), std::vector<int>{3});
    }
  });
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{3}, {4}}));
  EXPECT_EQ(t.rows(), (std::vector<std::vector<int>>{{4}}));
}

TEST(FactTable, TakeAllHandsOverTheLiveRowsInOrder) {
  FactTable<std::vector<int>> t;
  EXPECT_TRUE(t.take_all().empty());
  t.add({1});
  t.add({2, 3});
  t.add_front({0});
  // Dropping {1} from the middle checks that take_all skips removed rows.
  t.remove_first([](const std::vector<int>& r) { return r == std::vector<int>{1}; });
  EXPECT_EQ(t.take_all(), (std::vector<std::vector<int>>{{0}, {2, 3}}));
  EXPECT_TRUE(t.empty());
  t.add({4});
  EXPECT_EQ(t.rows(), (std::vector<std::vector<int>>{{4}}));
}

}  // namespace

namespace testing {

// Lets the shared WalkRules suite add, remove and read rows of both Row tables by an int value.
template <class Table>
struct FactTableAccess {
  static void add(Table& t, int v) { t.add({v}); }
  static bool remove(Table& t, int v) {
    return t.remove_first([&](const Row& r) { return r.v == v; });
  }
  static int value(const Row& r) { return r.v; }
};
template <>
struct TableAccess<FactTable<Row>> : FactTableAccess<FactTable<Row>> {};
template <>
struct TableAccess<IndexedFactTable<Row, ByParity>>
    : FactTableAccess<IndexedFactTable<Row, ByParity>> {};

// A pending list per value, named after it.
template <>
struct TableAccess<store::PendingLists> {
  static void add(store::PendingLists& t, int v) { t.add({std::to_string(v), {v}}); }
  static bool remove(store::PendingLists& t, int v) {
    // Any list of that name is accepted, so the earliest one goes.
    return t.remove_first_with(std::to_string(v), [](const auto&) { return true; });
  }
  // add put v as the only rule number, so at(0) reads it back.
  static int value(const facts::pending_list& r) { return r.rule_numbers.at(0); }
};

using StoreTables =
    ::testing::Types<FactTable<Row>, IndexedFactTable<Row, ByParity>, store::PendingLists>;
// Runs the WalkRules suite for all three store tables under the prefix Store.
INSTANTIATE_TYPED_TEST_SUITE_P(Store, WalkRules, StoreTables);

}  // namespace testing
}  // namespace qorm
