// The walk rules every table of facts keeps, as one type-parameterized suite: a walk visits the
// rows in order, sees rows added at the end during it, passes over rows removed during it, and
// ends at a clear() inside it except for rows added afterwards. A table type joins the suite with
// an instantiation and a specialization of TableAccess.
#pragma once

#include <gtest/gtest.h>

#include <vector>

namespace qorm::testing {

// How the suite fills and reads a table of type `Table`: each row carries one int value, and a
// row is removed by its value. Specialized by each table type.
template <class Table>
struct TableAccess;

template <class Table>
class WalkRules : public ::testing::Test {
 protected:
  using Access = TableAccess<Table>;
  void add(int v) { Access::add(t, v); }
  bool remove(int v) { return Access::remove(t, v); }
  template <class Visit>
  void walk(Visit visit) {
    t.walk([&](const auto& row) { visit(Access::value(row)); });
  }
  std::vector<int> values() {
    std::vector<int> out;
    for (const auto& row : t.rows()) out.push_back(Access::value(row));
    return out;
  }

  Table t;
};

TYPED_TEST_SUITE_P(WalkRules);

TYPED_TEST_P(WalkRules, WalkSeesRowsAddedAtTheEndDuringIt) {
  this->add(1);
  this->add(2);
  std::vector<int> seen;
  this->walk([&](int v) {
    seen.push_back(v);
    if (v < 3) this->add(v + 2);
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(this->values(), (std::vector<int>{1, 2, 3, 4}));
}

TYPED_TEST_P(WalkRules, WalkSkipsRowsRemovedDuringIt) {
  for (int v = 1; v <= 5; ++v) this->add(v);
  std::vector<int> seen;
  this->walk([&](int v) {
    seen.push_back(v);
    if (v == 2) {
      EXPECT_TRUE(this->remove(2));  // the row being visited
      EXPECT_TRUE(this->remove(4));
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(this->values(), (std::vector<int>{1, 3, 5}));
}

// Clearing inside a walk ends what the walk sees, except rows added at the end afterwards;
// clearing outside one leaves a table that works as a new one.
TYPED_TEST_P(WalkRules, ClearInsideAndOutsideAWalk) {
  for (int v = 0; v <= 4; ++v) this->add(v);
  std::vector<int> seen;
  this->walk([&](int v) {
    seen.push_back(v);
    if (v == 1) {
      this->t.clear();
      this->add(7);
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 7}));
  EXPECT_EQ(this->values(), (std::vector<int>{7}));
  this->t.clear();
  EXPECT_TRUE(this->t.empty());
  this->add(6);
  this->add(8);
  seen.clear();
  this->walk([&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{6, 8}));
}

TYPED_TEST_P(WalkRules, WalkUntilStopsAtTheAcceptedRow) {
  for (int v = 1; v <= 5; ++v) this->add(v);
  int last = 0;
  EXPECT_TRUE(this->t.walk_until(
      [&](const auto& row) { return (last = TableAccess<TypeParam>::value(row)) == 3; }));
  EXPECT_EQ(last, 3);
  EXPECT_FALSE(this->t.walk_until([](const auto&) { return false; }));
}

TYPED_TEST_P(WalkRules, ManyRemovalsFromTheFrontKeepOrder) {
  for (int v = 0; v < 1000; ++v) this->add(v);
  for (int v = 0; v < 999; ++v) ASSERT_TRUE(this->remove(v));
  EXPECT_EQ(this->values(), (std::vector<int>{999}));
  EXPECT_FALSE(this->remove(0));
}

REGISTER_TYPED_TEST_SUITE_P(WalkRules, WalkSeesRowsAddedAtTheEndDuringIt,
                            WalkSkipsRowsRemovedDuringIt, ClearInsideAndOutsideAWalk,
                            WalkUntilStopsAtTheAcceptedRow, ManyRemovalsFromTheFrontKeepOrder);

}  // namespace qorm::testing
