// Row blocks keep the order and the places of their rows through adds and drops at both ends.
#include "store/row_blocks.h"

#include <deque>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qorm {
namespace {

// Random adds and drops at both ends against a std::deque, in runs long enough to cross many
// blocks of both stacks and to drop the rows of one stack from the other end. Rows are strings
// long enough to own memory, so that a row destroyed twice or never shows under the sanitizers;
// the address of every row is checked to stay where it was added.
TEST(RowBlocks, FollowsADequeAndRowsStayInPlace) {
  for (const int bias : {0, 1, 2}) {
    SCOPED_TRACE(bias);
    std::mt19937 random(bias);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    RowBlocks<std::string> blocks;
    std::deque<std::string> model;
    std::deque<const std::string*> places;
    int next = 0;
    for (int step = 0; step < 30000; ++step) {
      // Long runs of one operation, one kind more often in each round.
      const int op = pick(6) == 0 ? bias : pick(4);
      for (int run = pick(300); run >= 0; --run) {
        const std::string row = "row number " + std::to_string(next++) + " with a long tail";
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
        blocks.for_each([&](const std::string& row) {
          ASSERT_EQ(&row, places[visited++]);
        });
        ASSERT_EQ(visited, model.size());
        if (!model.empty()) {
          const std::size_t sought = static_cast<std::size_t>(pick(static_cast<int>(model.size())));
          ASSERT_EQ(blocks.find_if([&](const std::string& row) { return row == model[sought]; }),
                    places[sought]);
        }
      }
      if (pick(5000) == 0) {
        blocks.clear();
        model.clear();
        places.clear();
      }
    }
  }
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
