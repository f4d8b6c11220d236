// Tests of FactTable: order, removal and the walk's view of rows added and removed during it.
#include "store/fact_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qorm {
namespace {

struct Row {
  int v;
};

std::vector<int> values(const FactTable<Row>& t) {
  std::vector<int> out;
  for (const Row& r : t.rows()) out.push_back(r.v);
  return out;
}

TEST(FactTable, AddsAtBothEndsAndRemoves) {
  FactTable<Row> t;
  t.add({2});
  t.add({3});
  t.add_front({1});
  t.add({2});
  EXPECT_EQ(values(t), (std::vector<int>{1, 2, 3, 2}));
  EXPECT_TRUE(t.remove_first([](const Row& r) { return r.v == 2; }));
  EXPECT_EQ(values(t), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(t.remove_all([](const Row& r) { return r.v > 1; }), 2u);
  EXPECT_EQ(values(t), (std::vector<int>{1}));
  EXPECT_FALSE(t.remove_first([](const Row& r) { return r.v == 9; }));
  ASSERT_NE(t.first(), nullptr);
  EXPECT_EQ(t.first()->v, 1);
  t.clear();
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.first(), nullptr);
}

TEST(FactTable, WalkSeesRowsAddedAtTheEndButNotAtTheFront) {
  FactTable<Row> t;
  t.add({1});
  t.add({2});
  std::vector<int> seen;
  t.walk([&](const Row& r) {
    seen.push_back(r.v);
    if (r.v == 1) t.add_front({0});
    if (r.v < 3) t.add({r.v + 2});
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(values(t), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(FactTable, WalkSkipsRowsRemovedDuringIt) {
  FactTable<Row> t;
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
  EXPECT_EQ(values(t), (std::vector<int>{1, 3, 5}));
}

TEST(FactTable, WalkUntilStopsAtTheAcceptedRow) {
  FactTable<Row> t;
  for (int v = 1; v <= 5; ++v) t.add({v});
  int last = 0;
  EXPECT_TRUE(t.walk_until([&](const Row& r) { return (last = r.v) == 3; }));
  EXPECT_EQ(last, 3);
  EXPECT_FALSE(t.walk_until([](const Row&) { return false; }));
}

TEST(FactTable, ManyRemovalsFromTheFrontKeepOrder) {
  FactTable<Row> t;
  for (int v = 0; v < 1000; ++v) t.add({v});
  for (int v = 0; v < 999; ++v) ASSERT_TRUE(t.remove_first());
  EXPECT_EQ(values(t), (std::vector<int>{999}));
}

}  // namespace
}  // namespace qorm
