// A position set visits what it holds in order, across words and groups of words.
#include "store/position_set.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace qorm::store {
namespace {

// Collects positions by next alone, from 0 and then from one past each position found, until kEnd.
std::vector<std::size_t> in_order(const PositionSet& p) {
  std::vector<std::size_t> out;
  for (std::size_t i = p.next(0); i != PositionSet::kEnd; i = p.next(i + 1)) out.push_back(i);
  return out;
}

TEST(PositionSet, VisitsInOrderAcrossWordsAndGroups) {
  PositionSet p;
  EXPECT_EQ(p.next(0), PositionSet::kEnd);
  // These fall in words 0 and 1, in word 63 at the end of summary group 0, in word 64 at the start
  // of group 1, and in word 4687 in group 73.
  const std::vector<std::size_t> held{0, 63, 64, 4095, 4096, 4097, 300000};
  // Inserted largest first, so the first insert grows both vectors and the rest land inside them;
  // 64 inserted twice must still appear once.
  for (auto it = held.rbegin(); it != held.rend(); ++it) p.insert(*it);
  p.insert(64);
  EXPECT_EQ(in_order(p), held);
  EXPECT_EQ(p.next(65), 4095u);
  EXPECT_EQ(p.next(300001), PositionSet::kEnd);
  EXPECT_EQ(p.next(1u << 30), PositionSet::kEnd);

  // Emptying words 63 and 64 clears their summary bits.
  for (std::size_t i : {0, 4095, 4096, 4097}) p.erase(i);
  p.erase(1u << 30);  // never held
  EXPECT_EQ(in_order(p), (std::vector<std::size_t>{63, 64, 300000}));
  EXPECT_TRUE(p.contains(63));
  EXPECT_FALSE(p.contains(4096));
  EXPECT_EQ(p.next(65), 300000u);  // over groups with nothing in them
}

// Positions below 9000 span 141 words in three summary groups; the fixed seed repeats the same
// steps each run.
TEST(PositionSet, AgreesWithAnOrderedSet) {
  PositionSet p;
  std::set<std::size_t> s;
  unsigned x = 12345;
  for (int step = 0; step < 20000; ++step) {
    x = x * 1103515245 + 12345;
    const std::size_t position = (x >> 8) % 9000;
    if ((x >> 4) % 3 == 0) {
      p.erase(position);
      s.erase(position);
    } else {
      p.insert(position);
      s.insert(position);
    }
  }
  EXPECT_EQ(in_order(p), std::vector<std::size_t>(s.begin(), s.end()));
}

}  // namespace
}  // namespace qorm::store
