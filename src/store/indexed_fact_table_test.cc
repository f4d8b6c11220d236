// The index of an indexed fact table follows every change of its rows.
#include "store/indexed_fact_table.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qorm {
namespace {

struct Row {
  std::string key;
  int v;
};
struct ByKey {
  const std::string& operator()(const Row& r) const { return r.key; }
};
using Table = IndexedFactTable<Row, ByKey>;

std::vector<int> values(const std::vector<Row>& rows) {
  std::vector<int> out;
  for (const Row& r : rows) out.push_back(r.v);
  return out;
}

TEST(IndexedFactTable, TheIndexFollowsEveryChange) {
  Table t;
  t.add({"a", 2});
  t.add({"b", 3});
  t.add_front({"a", 1});
  t.add({"a", 4});
  EXPECT_EQ(values(t.rows()), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(values(t.rows_with("a")), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(t.first_with("a")->v, 1);

  EXPECT_TRUE(t.remove_first([](const Row& r) { return r.v % 2 == 0; }));
  EXPECT_EQ(values(t.rows_with("a")), (std::vector<int>{1, 4}));
  EXPECT_TRUE(t.remove_first_with("a", [](const Row&) { return true; }));
  EXPECT_EQ(t.first_with("a")->v, 4);
  EXPECT_FALSE(t.remove_first_with("z", [](const Row&) { return true; }));

  t.add({"b", 5});
  EXPECT_EQ(t.remove_all_with("b", [](const Row& r) { return r.v > 4; }), 1u);
  EXPECT_EQ(t.remove_all([](const Row& r) { return r.key == "a"; }), 1u);
  EXPECT_EQ(t.first_with("a"), nullptr);
  EXPECT_TRUE(t.rows_with("a").empty());
  EXPECT_EQ(values(t.rows()), (std::vector<int>{3}));
  EXPECT_EQ(t.size(), 1u);
  t.clear();
  EXPECT_TRUE(t.empty());
  EXPECT_EQ(t.first_with("b"), nullptr);
}

// The walk rules of a table with rows of one key removed and added through the index.
TEST(IndexedFactTable, WalksOverChangesByKey) {
  Table t;
  for (int v = 1; v <= 5; ++v) t.add({v % 2 ? "odd" : "even", v});
  std::vector<int> seen;
  t.walk([&](const Row& r) {
    seen.push_back(r.v);
    if (r.v == 1) t.add_front({"odd", -1});
    if (r.v == 2) {
      t.remove_first_with("even", [](const Row& x) { return x.v == 2; });  // the row being visited
      t.remove_all_with("even", [](const Row& x) { return x.v == 4; });
    }
    if (r.v == 5) t.add({"odd", 7});
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5, 7}));
  EXPECT_EQ(values(t.rows()), (std::vector<int>{-1, 1, 3, 5, 7}));
  EXPECT_EQ(values(t.rows_with("odd")), (std::vector<int>{-1, 1, 3, 5, 7}));
  EXPECT_TRUE(t.rows_with("even").empty());
  EXPECT_TRUE(t.walk_until([](const Row& r) { return r.v == 3; }));
}

TEST(IndexedFactTable, ManyKeysRemovedOneByOne) {
  Table t;
  for (int v = 0; v < 20000; ++v) t.add({std::to_string(v % 5000), v});
  for (int v = 0; v < 5000; v += 2)
    ASSERT_TRUE(t.remove_first_with(std::to_string(v), [](const Row&) { return true; }));
  EXPECT_EQ(t.size(), 17500u);
  EXPECT_EQ(t.first_with("0")->v, 5000);
  EXPECT_EQ(t.first_with("1")->v, 1);
  EXPECT_EQ(t.first()->v, 1);
}

TEST(IndexedFactTable, RowsAppendedSinceAMark) {
  Table t;
  t.add({"a", 1});
  const std::uint64_t mark = t.appended();
  std::vector<int> seen;
  const auto collect = [&](const Row& r) { seen.push_back(r.v); };
  t.walk_appended_since(mark, collect);
  EXPECT_TRUE(seen.empty());
  t.add({"b", 2});
  t.add_front({"c", 0});
  t.add({"a", 3});
  t.remove_first_with("b", [](const Row&) { return true; });
  t.walk_appended_since(mark, collect);
  // Rows added at the front do not count, removed ones are not visited.
  EXPECT_EQ(seen, (std::vector<int>{3}));
  seen.clear();
  t.walk_appended_since(0, collect);
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
}

// Every added and every removed row counts as a change; looking does not.
TEST(IndexedFactTable, CountsItsChanges) {
  Table t;
  const auto changes_after = [&](auto&& change) {
    const std::uint64_t before = t.changes();
    change();
    return t.changes() - before;
  };
  EXPECT_EQ(changes_after([&] { t.add({"a", 1}); }), 1u);
  EXPECT_EQ(changes_after([&] { t.add_front({"b", 0}); }), 1u);
  EXPECT_EQ(changes_after([&] {
              t.rows_with("a");
              t.walk([](const Row&) {});
            }),
            0u);
  EXPECT_EQ(changes_after([&] { t.remove_first_with("a", [](const Row&) { return true; }); }), 1u);
  EXPECT_EQ(changes_after([&] {
              t.add({"c", 2});
              t.add({"c", 3});
              t.clear();
            }),
            5u);
  EXPECT_EQ(changes_after([&] { t.clear(); }), 0u);
}

}  // namespace
}  // namespace qorm
