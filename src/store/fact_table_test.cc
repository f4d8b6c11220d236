// The walk rules and the order of both fact tables, plain and indexed: one typed suite.
#include "store/fact_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/indexed_fact_table.h"

namespace qorm {
namespace {

struct Row {
  int v;
};
struct ByParity {
  int operator()(const Row& r) const { return r.v % 2; }
};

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
TYPED_TEST_SUITE(FactTables, Tables);

TYPED_TEST(FactTables, AddsAtBothEndsAndRemoves) {
  auto& t = this->t;
  t.add({2});
  t.add({3});
  t.add_front({1});
  t.add({2});
  EXPECT_EQ(this->values(), (std::vector<int>{1, 2, 3, 2}));
  EXPECT_TRUE(t.remove_first([](const Row& r) { return r.v == 2; }));
  EXPECT_EQ(this->values(), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(t.remove_all([](const Row& r) { return r.v > 1; }), 2u);
  EXPECT_EQ(this->values(), (std::vector<int>{1}));
  EXPECT_FALSE(t.remove_first([](const Row& r) { return r.v == 9; }));
  ASSERT_NE(t.first(), nullptr);
  EXPECT_EQ(t.first()->v, 1);
  t.clear();
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.first(), nullptr);
}

TYPED_TEST(FactTables, WalkSeesRowsAddedAtTheEndButNotAtTheFront) {
  auto& t = this->t;
  t.add({1});
  t.add({2});
  std::vector<int> seen;
  t.walk([&](const Row& r) {
    seen.push_back(r.v);
    if (r.v == 1) t.add_front({0});
    if (r.v < 3) t.add({r.v + 2});
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(this->values(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TYPED_TEST(FactTables, WalkSkipsRowsRemovedDuringIt) {
  auto& t = this->t;
  for (int v = 1; v <= 5; ++v) t.add({v});
  std::vector<int> seen;
  t.walk([&](const Row& r) {
    seen.push_back(r.v);
    if (r.v == 2) {
      t.remove_first([](const Row& x) { return x.v == 2; });  // the row being visited
      t.remove_all([](const Row& x) { return x.v == 4; });
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(this->values(), (std::vector<int>{1, 3, 5}));
}

// Clearing inside a walk ends what the walk sees, except rows added at the end afterwards;
// clearing outside one leaves a table that works as a new one.
TYPED_TEST(FactTables, ClearInsideAndOutsideAWalk) {
  auto& t = this->t;
  for (int v = 1; v <= 4; ++v) t.add({v});
  t.add_front({0});
  std::vector<int> seen;
  t.walk([&](const Row& r) {
    seen.push_back(r.v);
    if (r.v == 1) {
      t.clear();
      t.add({7});
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 7}));
  EXPECT_EQ(this->values(), (std::vector<int>{7}));
  t.clear();
  EXPECT_TRUE(t.empty());
  t.add({8});
  t.add_front({6});
  seen.clear();
  t.walk([&](const Row& r) { seen.push_back(r.v); });
  EXPECT_EQ(seen, (std::vector<int>{6, 8}));
}

TYPED_TEST(FactTables, WalkUntilStopsAtTheAcceptedRow) {
  auto& t = this->t;
  for (int v = 1; v <= 5; ++v) t.add({v});
  int last = 0;
  EXPECT_TRUE(t.walk_until([&](const Row& r) { return (last = r.v) == 3; }));
  EXPECT_EQ(last, 3);
  EXPECT_FALSE(t.walk_until([](const Row&) { return false; }));
}

TYPED_TEST(FactTables, ManyRemovalsFromTheFrontKeepOrder) {
  auto& t = this->t;
  for (int v = 0; v < 1000; ++v) t.add({v});
  for (int v = 0; v < 999; ++v) ASSERT_TRUE(t.remove_first());
  EXPECT_EQ(this->values(), (std::vector<int>{999}));
}

// The row handed over is the first live one, whole; a walk under way passes over it.
TEST(FactTable, TakeFirstHandsOverTheFirstLiveRow) {
  FactTable<std::vector<int>> t;
  EXPECT_FALSE(t.take_first());
  t.add({1, 2});
  t.add({3});
  t.add({4});
  t.add_front({0});
  ASSERT_TRUE(t.remove_first());
  EXPECT_EQ(t.take_first(), (std::vector<int>{1, 2}));
  std::vector<std::vector<int>> seen;
  t.walk([&](const std::vector<int>& r) {
    seen.push_back(r);
    if (r == std::vector<int>{3}) {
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
  t.remove_first([](const std::vector<int>& r) { return r == std::vector<int>{1}; });
  EXPECT_EQ(t.take_all(), (std::vector<std::vector<int>>{{0}, {2, 3}}));
  EXPECT_TRUE(t.empty());
  t.add({4});
  EXPECT_EQ(t.rows(), (std::vector<std::vector<int>>{{4}}));
}

}  // namespace
}  // namespace qorm
