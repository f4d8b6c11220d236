// The contribution table finds one conclusion's rows alike by its text and by its number.
#include "inference/contribution_table.h"

#include <gtest/gtest.h>

#include <string>

namespace qorm::inference {
namespace {

// Renders the rows in walk order as rule number and conclusion, so each order check compares one
// string.
std::string rows_of(ContributionTable& t) {
  std::string out;
  t.walk([&](const facts::prbd& p) { out += std::to_string(p.rule_no) + p.conclusion + " "; });
  return out;
}

TEST(ContributionTable, TextAndNumberReachTheSameRows) {
  ResultantTable names;
  ContributionTable t(names);
  t.add({1, "k", 0.5});
  const NameId k = names.find("k");
  t.add({2, "k", 0.25}, k);
  t.add_front({3, "k", -0.5});
  t.add({4, "m", 0.75});
  // add_front puts rule 3 before both earlier k rows, and the number-keyed add of rule 2 lands
  // after rule 1 just as a text-keyed add would.
  EXPECT_EQ(rows_of(t), "3k 1k 2k 4m ");
  EXPECT_EQ(t.first_with("k")->rule_no, 3);
  EXPECT_EQ(t.first_with(k)->rule_no, 3);

  // Only k's rows reach the predicate: rules 3 and 1 are removed, while rule 2 and m's row 4 stay.
  EXPECT_EQ(t.remove_all_with(k, [](const facts::prbd& p) { return p.rule_no != 2; }), 2u);
  EXPECT_TRUE(t.contains_with("k", [](const facts::prbd& p) { return p.rule_no == 2; }));
  EXPECT_FALSE(t.contains_with(k, [](const facts::prbd& p) { return p.rule_no == 1; }));
  EXPECT_EQ(rows_of(t), "2k 4m ");
}

TEST(ContributionTable, ANameWithoutRowsFindsNothing) {
  ResultantTable names;
  ContributionTable t(names);
  t.add({1, "k", 0.5});
  EXPECT_EQ(t.first_with("never added"), nullptr);
  EXPECT_EQ(t.remove_all_with("never added", [](const facts::prbd&) { return true; }), 0u);
  // names.id gives the new name a number, but that number has no rows.
  EXPECT_EQ(t.first_with(names.id("numbered, no rows")), nullptr);
  t.clear();
  EXPECT_TRUE(t.empty());
  // After clear, k still has its number in names, yet no row is found for it.
  EXPECT_EQ(t.first_with("k"), nullptr);
}

}  // namespace
}  // namespace qorm::inference
