/*
 * Tests of the pending lists of rule numbers. The store builds one list per conclusion, and the
 * inference functions reduce them by text or by resultant-table number. The tests also cover the
 * index of rules by condition that each build refreshes, and the re-arming of rules that have
 * fired. The fixture's five rules all have condition x and conclude A, B, A, D, D, with D declared
 * disjunctive.
 */
#include "inference/rule_groups.h"

#include <gtest/gtest.h>

#include "inference/chaining_state.h"
#include "inference/test_session.h"
#include "store/rule_groups.h"

namespace qorm::inference {
namespace {

using Lists = std::vector<std::pair<std::string, facts::Ints>>;

// Returns the table's lists in walk order, as conclusion and rule numbers, so that whole tables
// can be compared.
Lists lists(store::PendingLists& table) {
  Lists out;
  table.walk([&](const facts::pending_list& p) { out.push_back({p.conclusion, p.rule_numbers}); });
  return out;
}

class RuleGroups : public ::testing::Test {
 protected:
  RuleGroups() {
    for (auto [no, k] :
         std::vector<std::pair<int, std::string>>{{1, "A"}, {2, "B"}, {3, "A"}, {4, "D"}, {5, "D"}})
      t.s.store.rule.add({no, k, {"x"}, 1, "0.5"});
    // Declaring D disjunctive sends rules 4 and 5 to the disjunctive lists, so the cumulative
    // lists hold only A and B.
    t.s.store.disjunctive_rule.add({"D"});
  }
  store::PendingLists& cumulative() { return t.s.store.lista_numerow_regul_kumulatywnych; }
  TestSession t;
};

TEST_F(RuleGroups, BuildsOneListPerConclusionOfEachKind) {
  store::tworz_listy_numerow_regul_kumulatywnych(t.s);
  store::tworz_listy_numerow_regul_dysjunktywnych(t.s);
  // The lists follow the first appearance of each conclusion in the rule table, and the numbers
  // within a list follow rule order.
  EXPECT_EQ(lists(cumulative()), (Lists{{"A", {1, 3}}, {"B", {2}}}));
  EXPECT_EQ(lists(t.s.store.lista_numerow_regul_dysjunktywnych), (Lists{{"D", {4, 5}}}));
}

TEST_F(RuleGroups, ASecondBuildAddsOnlyWhatIsMissing) {
  store::tworz_listy_numerow_regul_kumulatywnych(t.s);
  // Reducing A by rule 1 moves A, now {3}, behind B.
  ASSERT_TRUE(redukuj_liste_regul_kumulatywnych(t.s, "A", 1));
  t.s.store.rule.add({6, "E", {}, 1, "1"});
  store::tworz_listy_numerow_regul_kumulatywnych(t.s);
  // The second build adds E for the new rule 6. It neither restores rule 1 to A nor adds A or B
  // again.
  EXPECT_EQ(lists(cumulative()), (Lists{{"B", {2}}, {"A", {3}}, {"E", {6}}}));
}

// The rules by condition are built from the rule table and follow it when it changes, however
// often the lists are built in between.
TEST_F(RuleGroups, TheRulesByConditionFollowTheRuleTable) {
  // The span of rule numbers is copied into Ints so that it can be compared.
  const auto users_of = [&](const std::string& condition) {
    const std::span<const int> users = store::rules_with_condition(t.s, condition);
    return facts::Ints(users.begin(), users.end());
  };
  store::tworz_listy_numerow_regul_kumulatywnych(t.s);
  EXPECT_EQ(users_of("x"), (facts::Ints{1, 2, 3, 4, 5}));
  // Clearing the lists and building again leaves the index unchanged, with no duplicated entries.
  store::kasowanie_lista_numerow_regul_kumulatywnych(t.s);
  store::tworz_listy_numerow_regul_kumulatywnych(t.s);
  EXPECT_EQ(users_of("x"), (facts::Ints{1, 2, 3, 4, 5}));

  // The rule table is replaced by a single rule 7. The next build indexes it under both its
  // conditions and drops rules 1 to 5.
  t.s.store.rule.clear();
  t.s.store.rule.add({7, "F", {"y", "x"}, 1, "0.5"});
  store::kasowanie_lista_numerow_regul_kumulatywnych(t.s);
  store::tworz_listy_numerow_regul_kumulatywnych(t.s);
  EXPECT_EQ(users_of("x"), (facts::Ints{7}));
  EXPECT_EQ(users_of("y"), (facts::Ints{7}));
}

TEST_F(RuleGroups, ReducingMovesTheListToTheEnd) {
  store::tworz_listy_numerow_regul_kumulatywnych(t.s);
  // Reducing A by rule 3 moves A behind B, leaving {1}.
  EXPECT_TRUE(redukuj_liste_regul_kumulatywnych(t.s, "A", 3));
  EXPECT_EQ(lists(cumulative()), (Lists{{"B", {2}}, {"A", {1}}}));
  // Rule 3 is already gone from A, and Z has no list at all. Both calls fail and leave the order
  // as it was.
  EXPECT_FALSE(redukuj_liste_regul_kumulatywnych(t.s, "A", 3));
  EXPECT_FALSE(redukuj_liste_regul_kumulatywnych(t.s, "Z", 1));
  EXPECT_EQ(lists(cumulative()), (Lists{{"B", {2}}, {"A", {1}}}));
  EXPECT_TRUE(redukuj_liste_regul_kumulatywnych(t.s, "A", 1));
  // The emptied A list stays in the table.
  EXPECT_EQ(lists(cumulative()), (Lists{{"B", {2}}, {"A", {}}}));
}

// A conclusion's number finds the same list as its text, whether the lists and the numbers come
// from the same rule names or not.
TEST_F(RuleGroups, ReducingByNumberTakesTheListTheTextWouldTake) {
  store::tworz_listy_numerow_regul_kumulatywnych(t.s);
  store::tworz_listy_numerow_regul_dysjunktywnych(t.s);
  kasowanie_wypadkowa_prbd(t.s);  // numbers the resultant names from the rule names
  ResultantTable& names = t.s.inference.wypadkowa_prbd;
  ASSERT_NE(names.numbered_from(), nullptr);
  // The lists and the resultant numbers come from the same rule names, so reducing by number takes
  // the numbered path.
  ASSERT_EQ(cumulative().numbered_by(), names.numbered_from());
  EXPECT_TRUE(redukuj_liste_regul_kumulatywnych(t.s, names.find("A"), 3));
  EXPECT_FALSE(redukuj_liste_regul_kumulatywnych(t.s, names.find("A"), 3));
  // D has only a disjunctive list, so the cumulative reduction fails while the disjunctive one
  // succeeds.
  EXPECT_FALSE(redukuj_liste_regul_kumulatywnych(t.s, names.find("D"), 4));  // disjunctive
  EXPECT_TRUE(redukuj_liste_regul_dysjunktywnych(t.s, names.find("D"), 4));
  // Z gets a number beyond the rule names, so its list is looked up by text, and there is none.
  EXPECT_FALSE(redukuj_liste_regul_kumulatywnych(t.s, names.id("Z"), 1));  // not a rule name
  EXPECT_EQ(lists(cumulative()), (Lists{{"B", {2}}, {"A", {1}}}));

  // Lists added by hand, and names numbered in another order, are found by text.
  cumulative().clear();
  // These lists are added by hand in the order B, A, so A is found by its text.
  cumulative().add({"B", {2}});
  cumulative().add({"A", {1, 3}});
  EXPECT_TRUE(redukuj_liste_regul_kumulatywnych(t.s, names.find("A"), 1));
  names.clear();
  // After names.clear(), B is numbered afresh, and its list is still found and moved to the end.
  EXPECT_TRUE(redukuj_liste_regul_kumulatywnych(t.s, names.id("B"), 2));
  EXPECT_EQ(lists(cumulative()), (Lists{{"A", {3}}, {"B", {}}}));
}

TEST_F(RuleGroups, ARuleNumberListedTwiceGoesOneAtATime) {
  // A second rule numbered 2 concluding B puts 2 into B's list twice.
  t.s.store.rule.add({2, "B", {"y"}, 1, "0.5"});
  store::tworz_listy_numerow_regul_kumulatywnych(t.s);
  EXPECT_TRUE(redukuj_liste_regul_kumulatywnych(t.s, "B", 2));
  // One reduction removes only the first 2, leaving {2}, and moves B's list to the end.
  EXPECT_EQ(lists(cumulative()).back(), (std::pair<std::string, facts::Ints>{"B", {2}}));
}

// Rule 2 has k among its conditions, while rule 3 has only nk. All three rules are marked as
// fired, and the contribution (1, k, 0.4) is recorded.
TEST(ReArming, RemovesTheMarksOfRulesUsingTheConclusionItself) {
  TestSession t;
  t.s.store.rule.add({1, "k", {"a"}, 1, "0.5"});
  t.s.store.rule.add({2, "m", {"b", "k"}, 1, "0.5"});
  t.s.store.rule.add({3, "m", {"nk"}, 1, "0.5"});
  for (int no : {1, 2, 3}) t.s.inference.regula_zastosowana.add({no});
  t.s.inference.prbd.add({1, "k", 0.4});
  // The build refreshes the index of rules by condition, which skasuj_zastosowane_reguly reads.
  store::tworz_listy_numerow_regul_kumulatywnych(t.s);

  // The contribution (1, k, 0.4) is already recorded, so no marks are removed.
  skasuj_zastosowane_reguly(t.s, 1, "k", 0.4);
  EXPECT_EQ(t.s.inference.regula_zastosowana.size(), 3u);

  // The contribution 0.5 is new, so only rule 2, which uses k itself, loses its mark. Rule 1's own
  // mark and rule 3's mark, whose condition is nk, both stay.
  skasuj_zastosowane_reguly(t.s, 1, "k", 0.5);
  std::vector<int> marks;
  t.s.inference.regula_zastosowana.walk(
      [&](const facts::regula_zastosowana& m) { marks.push_back(m.rule_no); });
  EXPECT_EQ(marks, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace qorm::inference
