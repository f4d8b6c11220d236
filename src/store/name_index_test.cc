// Tests of the name index, above all removal from the middle of a run of colliding names.
#include "store/name_index.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/key_chains.h"

namespace qorm::store {
namespace {

// Two names whose hashes share the top half that the index keeps of them, found among made-up
// names (a few ten thousand, by the birthday bound).
std::pair<std::string, std::string> names_of_one_hash() {
  KeyChains chains;
  std::vector<std::string> names;
  const auto any = [](KeyChains::Id) { return true; };
  for (KeyChains::Id id = 0;; ++id) {
    std::string name = "name_" + std::to_string(id);
    const std::size_t hash = NameIndex::hash_of(name);
    if (const KeyChains::Chain* other = chains.find(hash, any))
      return {names[static_cast<std::size_t>(other->first)], name};
    chains.find_or_start(hash, any, id);
    names.push_back(std::move(name));
  }
}

// Names of one hash are told apart by their texts, by find(), by find_each() (which trusts the
// first entry of a hash only once the texts agree), and after either is erased.
TEST(NameIndex, TellsApartNamesOfOneHash) {
  const auto [first, second] = names_of_one_hash();
  ASSERT_NE(first, second);
  NameIndex index;
  index.insert(first, 1);
  const std::vector<std::string_view> asked{second, first};
  std::vector<std::uint32_t> found(asked.size(), 0);
  EXPECT_EQ(index.find(second), NameIndex::kNone);
  index.find_each(asked, found);
  EXPECT_EQ(found, (std::vector<std::uint32_t>{NameIndex::kNone, 1}));

  EXPECT_EQ(index.insert(second, 2), 2u);
  EXPECT_EQ(index.insert(second, 3), 2u);
  EXPECT_EQ(index.find(first), 1u);
  EXPECT_EQ(index.find(second), 2u);
  index.find_each(asked, found);
  EXPECT_EQ(found, (std::vector<std::uint32_t>{2, 1}));

  index.erase(first);
  EXPECT_EQ(index.find(first), NameIndex::kNone);
  index.find_each(asked, found);
  EXPECT_EQ(found, (std::vector<std::uint32_t>{2, NameIndex::kNone}));
  index.insert(first, 4);
  index.erase(second);
  EXPECT_EQ(index.find(second), NameIndex::kNone);
  EXPECT_EQ(index.find(first), 4u);
}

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
  for (std::size_t i = 0; i < names.size(); ++i)
    index.insert(names[i], static_cast<std::uint32_t>(i));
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

  for (std::size_t i = 0; i < names.size(); i += 2)
    index.insert(names[i], static_cast<std::uint32_t>(i));
  index.insert("", 1);
  index.erase(names[10]);
  asked.clear();
  for (std::size_t i = names.size(); i-- > 0;) asked.push_back(names[i]);
  asked.insert(asked.end(), {"", names[4], names[4], "name_", "name_40x"});
  found.assign(asked.size(), 0);
  index.find_each(asked, found);
  for (std::size_t i = 0; i < asked.size(); ++i)
    EXPECT_EQ(found[i], index.find(asked[i])) << asked[i];
  EXPECT_EQ(found[asked.size() - 4], 4u);
}

}  // namespace
}  // namespace qorm::store
