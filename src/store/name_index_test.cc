// Tests of the name index, above all removal from the middle of a run of colliding names.
#include "store/name_index.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace qorm::store {
namespace {

TEST(NameIndex, FindsWhatWasInsertedAndKeepsTheFirstNumber) {
  NameIndex index;
  EXPECT_EQ(index.find("a"), NameIndex::kNone);
  EXPECT_EQ(index.insert("a", 7), 7u);
  EXPECT_EQ(index.insert("a", 9), 7u);
  EXPECT_EQ(index.insert("", 3), 3u);
  EXPECT_EQ(index.find("a"), 7u);
  EXPECT_EQ(index.find(""), 3u);
  EXPECT_EQ(index.find("b"), NameIndex::kNone);
  EXPECT_EQ(index.size(), 2u);
  int kept = 0;
  const auto keep = [&](std::string_view name) {
    ++kept;
    return name;
  };
  EXPECT_EQ(index.insert("b", 4, keep), 4u);
  EXPECT_EQ(index.insert("b", 5, keep), 4u);
  EXPECT_EQ(index.insert("a", 6, keep), 7u);
  EXPECT_EQ(kept, 1);  // only a new name is kept
  EXPECT_EQ(index.name(4), "b");
}

// Thousands of names fill every run of the table; removing every third leaves the others found.
TEST(NameIndex, RemovalLeavesEveryOtherNameFound) {
  std::vector<std::string> names;
  for (int i = 0; i < 5000; ++i) names.push_back("name_" + std::to_string(i));
  NameIndex index;
  for (std::size_t i = 0; i < names.size(); ++i) index.insert(names[i], static_cast<std::uint32_t>(i));
  for (std::size_t i = 0; i < names.size(); i += 3) index.erase(names[i]);
  index.erase("never there");
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(index.find(names[i]), i % 3 == 0 ? NameIndex::kNone : i) << names[i];
  EXPECT_EQ(index.size(), names.size() - (names.size() + 2) / 3);
  index.clear();
  EXPECT_EQ(index.find(names[1]), NameIndex::kNone);
}

// Room made ahead, on an empty index or over names already there, loses none of them.
TEST(NameIndex, ReserveKeepsEveryName) {
  std::vector<std::string> names;
  for (int i = 0; i < 3000; ++i) names.push_back("name_" + std::to_string(i));
  NameIndex index;
  index.reserve(10);
  for (std::size_t i = 0; i < 1000; ++i) index.insert(names[i], static_cast<std::uint32_t>(i));
  index.reserve(names.size());
  index.reserve(5);
  for (std::size_t i = 1000; i < names.size(); ++i)
    index.insert(names[i], static_cast<std::uint32_t>(i));
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(index.find(names[i]), i) << names[i];
  EXPECT_EQ(index.size(), names.size());
}

// A batch longer than the look-ups done together, with names absent, erased and repeated, gets
// what find() gives for each; so does an empty index.
TEST(NameIndex, FindEachGivesWhatFindGives) {
  std::vector<std::string> names;
  for (int i = 0; i < 200; ++i) names.push_back("name_" + std::to_string(i));
  NameIndex index;
  std::vector<std::string_view> asked{"", "name_3"};
  std::vector<std::uint32_t> found(asked.size(), 0);
  index.find_each(asked, found);
  EXPECT_EQ(found, (std::vector<std::uint32_t>{NameIndex::kNone, NameIndex::kNone}));

  for (std::size_t i = 0; i < names.size(); i += 2) index.insert(names[i], static_cast<std::uint32_t>(i));
  index.insert("", 1);
  index.erase(names[10]);
  asked.clear();
  for (std::size_t i = names.size(); i-- > 0;) asked.push_back(names[i]);
  asked.insert(asked.end(), {"", names[4], names[4], "name_", "name_40x"});
  found.assign(asked.size(), 0);
  index.find_each(asked, found);
  for (std::size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(found[i], index.find(asked[i])) << asked[i];
  EXPECT_EQ(found[asked.size() - 4], 4u);
}

}  // namespace
}  // namespace qorm::store
