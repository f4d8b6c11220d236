// The index of an indexed fact table follows every change of its rows.
#include "store/indexed_fact_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace qorm {
namespace {

struct Row {
  std::string key;
  int v;
};
// Key decays to std::string, which is not integral, so this table finds its chains by hash.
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

  // Row 2 is the first even one in table order, so key a keeps 1 and 4.
  EXPECT_TRUE(t.remove_first([](const Row& r) { return r.v % 2 == 0; }));
  EXPECT_EQ(values(t.rows_with("a")), (std::vector<int>{1, 4}));
  // The predicate takes any row, so the first of key a, 1, goes and 4 leads.
  EXPECT_TRUE(t.remove_first_with("a", [](const Row&) { return true; }));
  EXPECT_EQ(t.first_with("a")->v, 4);
  EXPECT_FALSE(t.remove_first_with("z", [](const Row&) { return true; }));

  t.add({"b", 5});
  // Of b's rows 3 and 5 only 5 passes, so one goes and 3 stays.
  EXPECT_EQ(t.remove_all_with("b", [](const Row& r) { return r.v > 4; }), 1u);
  EXPECT_EQ(t.remove_all([](const Row& r) { return r.key == "a"; }), 1u);
  // Removing a's last row drops its chain, so the index finds nothing.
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
  // Odd values get key odd and even ones even: odd chains 1, 3, 5 and even 2, 4.
  for (int v = 1; v <= 5; ++v) t.add({v % 2 ? "odd" : "even", v});
  std::vector<int> seen;
  t.walk([&](const Row& r) {
    seen.push_back(r.v);
    if (r.v == 1) t.add_front({"odd", -1});
    if (r.v == 2) {
      t.remove_first_with("even", [](const Row& x) { return x.v == 2; });  // the row being visited
      // 4 lies ahead of the walk, so its removal keeps the walk from reaching it; both removed
      // slots stay marked until the walk ends.
      t.remove_all_with("even", [](const Row& x) { return x.v == 4; });
    }
    // A row added at the end during the walk gets an id the walk still reaches, so 7 is seen.
    if (r.v == 5) t.add({"odd", 7});
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5, 7}));
  EXPECT_EQ(values(t.rows()), (std::vector<int>{-1, 1, 3, 5, 7}));
  EXPECT_EQ(values(t.rows_with("odd")), (std::vector<int>{-1, 1, 3, 5, 7}));
  EXPECT_TRUE(t.rows_with("even").empty());
  // The visitor stops at 3, so walk_until reports that it stopped.
  EXPECT_TRUE(t.walk_until([](const Row& r) { return r.v == 3; }));
}

TEST(IndexedFactTable, ManyKeysRemovedOneByOne) {
  Table t;
  for (int v = 0; v < 20000; ++v) t.add({std::to_string(v % 5000), v});
  // Removing the first row of each even key drops v = 0, 2, ..., 4998: 2500 rows, leaving 17500.
  for (int v = 0; v < 5000; v += 2)
    ASSERT_TRUE(t.remove_first_with(std::to_string(v), [](const Row&) { return true; }));
  EXPECT_EQ(t.size(), 17500u);
  // Key 0 lost 0, so its next row, 5000, leads; key 1 is untouched.
  EXPECT_EQ(t.first_with("0")->v, 5000);
  EXPECT_EQ(t.first_with("1")->v, 1);
  // 0 was the table's first row, so 1 is now first.
  EXPECT_EQ(t.first()->v, 1);
}

// Random adds at both ends and removals by key, by predicate and all at once, checked against a
// plain list after every step: the table's order, each key's rows, the first rows and the rows
// appended since a mark survive the table dropping and moving together its removed rows. Few keys
// make long chains; many keys make the index grow and drop entries.
TEST(IndexedFactTable, FollowsAPlainListThroughRandomChanges) {
  // One row of the plain list, with the append count the table should give it.
  struct Model {
    Row row;
    std::uint64_t appended;  // 0 when added at the front
  };
  for (const int keys : {1, 7, 300}) {
    SCOPED_TRACE(keys);
    // Seeded with the key count, so each run repeats the same steps.
    std::mt19937 random(keys);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Table t;
    std::vector<Model> model;
    std::uint64_t appended = 0;
    int next_value = 0;
    const auto live_rows = [&] {
      std::vector<int> out;
      for (const Model& m : model) out.push_back(m.row.v);
      return out;
    };
    const auto rows_of = [&](const std::string& k) {
      std::vector<int> out;
      for (const Model& m : model)
        if (m.row.key == k) out.push_back(m.row.v);
      return out;
    };
    // Rows with v % 3 == 1 survive the predicate removals, so predicates that refuse rows are
    // exercised.
    const auto removes = [](int v) { return v % 3 != 1; };
    for (int step = 0; step < 4000; ++step) {
      const std::string k = std::to_string(pick(keys));
      const Row row{k, next_value++};
      // Cases 0 to 4 each come on one step in twelve; the other seven in twelve add at the end, so
      // the table grows.
      switch (pick(12)) {
        case 0:
          t.add_front(row);
          // Added at the front, the row has append count 0 and is never among those appended since
          // a mark.
          model.insert(model.begin(), {row, 0});
          break;
        case 1: {
          // The model's first row of k, in table order, that the predicate accepts is the one
          // remove_first_with must take.
          const auto at = std::find_if(model.begin(), model.end(), [&](const Model& m) {
            return m.row.key == k && removes(m.row.v);
          });
          ASSERT_EQ(t.remove_first_with(k, [&](const Row& r) { return removes(r.v); }),
                    at != model.end());
          if (at != model.end()) model.erase(at);
          break;
        }
        case 2: {
          const std::size_t before = model.size();
          std::erase_if(model, [&](const Model& m) { return m.row.key == k && removes(m.row.v); });
          ASSERT_EQ(t.remove_all_with(k, [&](const Row& r) { return removes(r.v); }),
                    before - model.size());
          break;
        }
        case 3: {
          const auto at = std::find_if(model.begin(), model.end(),
                                       [&](const Model& m) { return removes(m.row.v); });
          ASSERT_EQ(t.remove_first([&](const Row& r) { return removes(r.v); }), at != model.end());
          if (at != model.end()) model.erase(at);
          break;
        }
        case 4:
          // remove_all comes on one case-4 step in twenty and clear on one in two hundred, so long
          // runs of changes build up between them.
          if (pick(20) == 0) {
            const std::size_t before = model.size();
            std::erase_if(model, [&](const Model& m) { return m.row.v % 4 == 0; });
            ASSERT_EQ(t.remove_all([](const Row& r) { return r.v % 4 == 0; }),
                      before - model.size());
          }
          if (pick(200) == 0) {
            t.clear();
            model.clear();
          }
          break;
        default:
          t.add(row);
          // ++appended follows the table's count of rows added at the end.
          model.push_back({row, ++appended});
      }
      ASSERT_EQ(t.size(), model.size());
      ASSERT_EQ(values(t.rows_with(k)), rows_of(k));
      const Row* first = t.first_with(k);
      ASSERT_EQ(first == nullptr ? -1 : first->v, rows_of(k).empty() ? -1 : rows_of(k).front());
      if (step % 97 == 0) {
        ASSERT_EQ(values(t.rows()), live_rows());
        // pick(50) % (appended + 1) keeps mark within 0..appended: with appended 10 and pick 23,
        // 23 % 11 = 1 gives mark 9, so only the last appended row may be visited.
        const std::uint64_t mark = appended - static_cast<std::uint64_t>(pick(50)) % (appended + 1);
        std::vector<int> since, expected;
        t.walk_appended_since(mark, [&](const Row& r) { since.push_back(r.v); });
        for (const Model& m : model)
          if (m.appended > mark) expected.push_back(m.row.v);
        ASSERT_EQ(since, expected);
      }
    }
  }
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
  // Table order is c0, a1, b2, a3 with b2 removed; the scan from the back stops at a1, whose count
  // is not above 1, so only 3 is visited.
  t.walk_appended_since(mark, collect);
  // Rows added at the front do not count, removed ones are not visited.
  EXPECT_EQ(seen, (std::vector<int>{3}));
  seen.clear();
  // From mark 0 the scan stops at c, whose count is 0, so 1 and 3 are visited and c never.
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
  // Two adds, then a clear of the three live rows b, c, c counts 3: 2 + 3 = 5.
  EXPECT_EQ(changes_after([&] {
              t.add({"c", 2});
              t.add({"c", 3});
              t.clear();
            }),
            5u);
  // Clearing an empty table removes nothing, so nothing counts.
  EXPECT_EQ(changes_after([&] { t.clear(); }), 0u);
}

}  // namespace
}  // namespace qorm
