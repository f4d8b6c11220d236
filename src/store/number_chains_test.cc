// A table keyed by a number finds each number's rows wherever its number lies: dense, sparse,
// negative, huge, or taken over from the hash as the numbers grow dense.
#include "store/number_chains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "store/indexed_fact_table.h"

namespace qorm {
namespace {

struct Row {
  int no;
  int v;
};
struct ByNo {
  int operator()(const Row& r) const { return r.no; }
};
using Table = IndexedFactTable<Row, ByNo>;

std::vector<int> values(const std::vector<Row>& rows) {
  std::vector<int> out;
  for (const Row& r : rows) out.push_back(r.v);
  return out;
}

// The table against a plain list of its rows: every number's rows, its first row, the whole order.
void expect_same(const Table& t, const std::vector<Row>& model, const std::vector<int>& numbers) {
  std::vector<int> all;
  for (const Row& r : model) all.push_back(r.v);
  ASSERT_EQ(values(t.rows()), all);
  for (const int no : numbers) {
    std::vector<int> of_no;
    for (const Row& r : model)
      if (r.no == no) of_no.push_back(r.v);
    ASSERT_EQ(values(t.rows_with(no)), of_no) << "number " << no;
    const Row* first = t.first_with(no);
    ASSERT_EQ(first == nullptr ? -1 : first->v, of_no.empty() ? -1 : of_no.front()) << no;
  }
}

std::vector<int> range(int from, int to, int step = 1) {
  std::vector<int> out;
  for (int n = from; n <= to; n += step) out.push_back(n);
  return out;
}

std::vector<int> reversed(std::vector<int> numbers) {
  std::reverse(numbers.begin(), numbers.end());
  return numbers;
}

// Numbers added in the given order, two rows each (one at the end, every third also one at the
// front), then every other number's rows removed, then the table cleared and filled again.
TEST(NumberChains, FindsEveryNumberWhereverItLies) {
  std::vector<int> hash_then_dense = range(5000, 5100);
  for (const int n : range(0, 6000, 3)) hash_then_dense.push_back(n);
  const struct {
    const char* name;
    std::vector<int> numbers;
  } cases[] = {
      {"one, two, three", range(1, 300)},
      {"hundreds", range(100, 30000, 100)},
      {"one huge among small ones", {1000000, 1, 2, 3, 1000001}},
      {"negative and zero", {-5, -1, 0, 3, -1000000}},
      {"the ends of int", {INT_MAX, INT_MIN, 0, INT_MAX - 1, 1}},
      {"in the hash before the numbers grow dense", hash_then_dense},
      {"descending", reversed(range(-2000, 2000, 7))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<int>& numbers = c.numbers;
    Table t;
    std::vector<Row> model;
    int v = 0;
    for (int round = 0; round < 2; ++round) {
      for (const int no : numbers) {
        t.add({no, v});
        model.push_back({no, v++});
        if (no % 3 == 0) {
          t.add_front({no, v});
          model.insert(model.begin(), {no, v++});
        }
      }
      for (const int no : numbers) t.add({no, v}), model.push_back({no, v++});
      expect_same(t, model, numbers);
      for (std::size_t i = 0; i < numbers.size(); i += 2) {
        const int no = numbers[i];
        ASSERT_EQ(t.remove_all_with(no, [](const Row&) { return true; }),
                  static_cast<std::size_t>(
                      std::erase_if(model, [&](const Row& r) { return r.no == no; })));
      }
      expect_same(t, model, numbers);
      t.clear();
      model.clear();
      expect_same(t, model, numbers);
    }
  }
}

// Rows removed by number during a walk are passed over, rows added at the end are visited even
// when their numbers widen the index, rows added at the front are not.
TEST(NumberChains, ChangesByNumberDuringAWalk) {
  Table t;
  for (int no = 1; no <= 5; ++no) t.add({no, no});
  t.add({100000, 6});
  std::vector<int> seen;
  t.walk([&](const Row& r) {
    seen.push_back(r.v);
    if (r.v == 1) t.add_front({-7, 0});
    if (r.v == 2) {
      t.remove_first_with(2, [](const Row&) { return true; });  // the row being visited
      t.remove_all_with(4, [](const Row&) { return true; });
      for (int no = 6; no <= 2000; ++no) t.add({no, 100 + no});
    }
    if (r.v == 2005) t.remove_all_with(2000, [](const Row&) { return true; });
  });
  std::vector<int> expected = {1, 2, 3, 5, 6};
  for (int no = 6; no < 2000; ++no) expected.push_back(100 + no);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(t.first_with(-7)->v, 0);
  EXPECT_EQ(t.first_with(2), nullptr);
  EXPECT_EQ(t.first_with(4), nullptr);
  EXPECT_EQ(t.first_with(2000), nullptr);
  EXPECT_EQ(t.first_with(100000)->v, 6);
  EXPECT_EQ(t.first_with(1999)->v, 2099);
  EXPECT_EQ(t.size(), 1u + 3u + 1u + 1994u);
}

// Random adds at both ends and removals, with numbers drawn from a dense run, a sparse spread and
// negative ones, so that the vector widens and takes over chains from the hash while rows of
// every kind are removed and the table moves its rows together.
TEST(NumberChains, FollowsAPlainListThroughRandomChanges) {
  std::mt19937 random(14);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const auto number = [&] {
    switch (pick(4)) {
      case 0:
        return pick(50000) * 37;
      case 1:
        return -pick(1000);
      default:
        return pick(3000);
    }
  };
  Table t;
  std::vector<Row> model;
  std::vector<int> numbers;
  for (int step = 0; step < 20000; ++step) {
    const int no = step % 2 == 0 || numbers.empty()
                       ? number()
                       : numbers[pick(static_cast<int>(numbers.size()))];
    numbers.push_back(no);
    const Row row{no, step};
    switch (pick(10)) {
      case 0:
        t.add_front(row);
        model.insert(model.begin(), row);
        break;
      case 1: {
        const auto at =
            std::find_if(model.begin(), model.end(), [&](const Row& r) { return r.no == no; });
        ASSERT_EQ(t.remove_first_with(no, [](const Row&) { return true; }), at != model.end());
        if (at != model.end()) model.erase(at);
        break;
      }
      case 2:
        if (pick(10) == 0) {
          const std::size_t before = model.size();
          std::erase_if(model, [](const Row& r) { return r.v % 3 == 0; });
          ASSERT_EQ(t.remove_all([](const Row& r) { return r.v % 3 == 0; }), before - model.size());
        }
        break;
      default:
        t.add(row);
        model.push_back(row);
    }
    if (step % 1000 == 999) {
      std::sort(numbers.begin(), numbers.end());
      numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
      expect_same(t, model, numbers);
    }
  }
}

}  // namespace
}  // namespace qorm
