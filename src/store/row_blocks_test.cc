// Row blocks keep the order and the places of their rows through adds and drops at both ends.
#include "store/row_blocks.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace qorm {
namespace {

// A row of a KiB: its blocks hold 1, 1, 2, 4, .. 64 rows, so that short runs cross many blocks.
struct WideRow {
  WideRow(std::string text) : text(std::move(text)) {}
  bool operator==(const WideRow& other) const { return text == other.text; }
  friend std::ostream& operator<<(std::ostream& out, const WideRow& row) { return out << row.text; }

  std::string text;
  char pad[1024 - sizeof(std::string)] = {};
};

std::string text_of(const std::string& row) { return row; }
std::string text_of(const WideRow& row) { return row.text; }

// Random adds and drops at both ends against a std::deque, in runs of up to `longest` rows, long
// enough to cross many blocks of both stacks and to drop the rows of one stack from the other end.
// Rows own memory, so that a row destroyed twice or never shows under the sanitizers; the address
// of every row is checked to stay where it was added.
template <class Row>
void follow_a_deque(int steps, int longest) {
  for (const int bias : {0, 1, 2}) {
    SCOPED_TRACE(bias);
    std::mt19937 random(bias);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    RowBlocks<Row> blocks;
    std::deque<Row> model;
    std::deque<const Row*> places;
    int next = 0;
    for (int step = 0; step < steps; ++step) {
      // Long runs of one operation, one kind more often in each round.
      const int op = pick(6) == 0 ? bias : pick(4);
      for (int run = pick(longest); run >= 0; --run) {
        const Row row("row number " + std::to_string(next++) + " with a long tail");
        switch (op) {
          case 0:
            places.push_back(&blocks.emplace_back(row));
            model.push_back(row);
            break;
          case 1:
            places.push_front(&blocks.emplace_front(row));
            model.push_front(row);
            break;
          case 2:
            if (model.empty()) break;
            blocks.pop_front();
            model.pop_front();
            places.pop_front();
            break;
          default:
            if (model.empty()) break;
            blocks.pop_back();
            model.pop_back();
            places.pop_back();
        }
      }
      ASSERT_EQ(blocks.size(), model.size());
      if (!model.empty()) {
        ASSERT_EQ(&blocks.front(), places.front());
      }
      if (step % 50 == 0 || model.size() < 3) {
        for (std::size_t i = 0; i < model.size(); ++i) {
          ASSERT_EQ(blocks[i], model[i]) << i;
          ASSERT_EQ(&blocks[i], places[i]) << i;
        }
        std::size_t visited = 0;
        blocks.for_each([&](const Row& row) { ASSERT_EQ(&row, places[visited++]); });
        ASSERT_EQ(visited, model.size());
        if (!model.empty()) {
          const std::size_t sought = static_cast<std::size_t>(pick(static_cast<int>(model.size())));
          const std::string text = text_of(model[sought]);
          ASSERT_EQ(blocks.find_if([&](const Row& row) { return text_of(row) == text; }),
                    places[sought]);
        }
      }
      if (pick(steps / 6) == 0) {
        blocks.clear();
        model.clear();
        places.clear();
      }
    }
  }
}

// Small blocks crossed thousands of times, and the blocks of 2,048 strings crossed many times.
TEST(RowBlocks, FollowsADequeAndRowsStayInPlace) {
  follow_a_deque<WideRow>(1500, 300);
  follow_a_deque<std::string>(300, 3000);
}

TEST(RowBlocks, FindsTruncatesAndMoves) {
  RowBlocks<std::string> blocks;
  for (int i = 0; i < 3000; ++i) blocks.emplace_back(std::to_string(i));
  blocks.emplace_front("front");
  EXPECT_EQ(blocks.find_if([](const std::string& row) { return row == "nowhere"; }), nullptr);
  blocks.truncate(2);
  std::vector<std::string> seen;
  blocks.for_each([&](const std::string& row) { seen.push_back(row); });
  EXPECT_EQ(seen, (std::vector<std::string>{"front", "0"}));

  RowBlocks<std::string> moved(std::move(blocks));
  EXPECT_TRUE(blocks.empty());
  EXPECT_EQ(moved.size(), 2u);
  blocks = std::move(moved);
  EXPECT_EQ(blocks.back(), "0");
  EXPECT_EQ(blocks.front(), "front");
}

}  // namespace
}  // namespace qorm
