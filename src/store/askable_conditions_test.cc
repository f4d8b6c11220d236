// Tests of the askable conditions of the rule base and of the test of declared facts.
#include "store/askable_conditions.h"

#include <gtest/gtest.h>

#include "testing/test_session.h"

namespace qorm::store {
namespace {

using facts::Strings;
using TestSession = qorm::testing::TestSession<Session>;

// A worked trace of the rules. The conditions, each with one leading "n" stripped, are cold,
// ausea, wet, rain, No condition, cold, dead. Kept at their last occurrence, they give ausea, wet,
// rain, No condition, cold, dead. The conclusions are dead, wet and ndead. Leaving out the
// concluded names and "No condition" gives ausea, rain, cold.
TEST(AskableConditions, AreConditionsNoRuleConcludesInTheOrderOfTheirLastOccurrence) {
  TestSession t;
  Tables& st = t.s.store;
  st.rule.add({1, "dead", {"ncold", "nausea", "wet"}, 1, "0.8"});
  st.rule.add({2, "wet", {"rain", "No condition"}, 1, "0.5"});
  st.rule.add({3, "ndead", {"cold", "dead"}, 1, "1"});
  EXPECT_EQ(wyznacz_warunki_dopytywalne(t.s), (Strings{"ausea", "rain", "cold"}));
  EXPECT_EQ(st.lista_warunkow.first()->items,
            (Strings{"ausea", "wet", "rain", "No condition", "cold", "dead"}));
  EXPECT_EQ(st.lista_wnioskow_regul.first()->items, (Strings{"dead", "wet", "ndead"}));
  // Exactly one list is stored before recomputing, so the checks after the second call show that
  // it adds no duplicate list.
  ASSERT_EQ(st.lista_warunkow.size(), 1u);  // computing again replaces the stored lists
  wyznacz_warunki_dopytywalne(t.s);
  EXPECT_EQ(st.lista_warunkow.size(), 1u);
  EXPECT_EQ(st.lista_wnioskow_regul.size(), 1u);
}

// Each call reads the rule table as it is now. Adding a rule that concludes b drops b from the
// askables, and removing rule 1 leaves only c.
TEST(AskableConditions, FollowTheRuleTableWhenItChanges) {
  TestSession t;
  t.s.store.rule.add({1, "k", {"a", "nb"}, 1, "1"});
  EXPECT_EQ(wyznacz_warunki_dopytywalne(t.s), (Strings{"a", "b"}));
  t.s.store.rule.add({2, "b", {"c"}, 1, "1"});
  EXPECT_EQ(wyznacz_warunki_dopytywalne(t.s), (Strings{"a", "c"}));
  t.s.store.rule.remove_first([](const facts::rule& r) { return r.no == 1; });
  EXPECT_EQ(wyznacz_warunki_dopytywalne(t.s), Strings{"c"});
}

// A conclusion is compared as written, its "n" kept, so "nhot" does not conclude hot and hot stays
// askable.
TEST(AskableConditions, ARuleConcludingANegatedNameLeavesThePlainNameAskable) {
  TestSession t;
  t.s.store.rule.add({1, "nhot", {"hot"}, 1, "1"});
  EXPECT_EQ(wyznacz_warunki_dopytywalne(t.s), Strings{"hot"});
}

// Only a lowercase leading "n" is removed, and only once. "nnx" becomes "nx", "Nx" stays as it is,
// "n" becomes "", the empty name stays empty, and repeats survive.
TEST(UsunNegacje, StripsOneLeadingLowerCaseN) {
  EXPECT_EQ(usun_negacje({"nx", "nnx", "Nx", "n", "", "x", "nx"}),
            (Strings{"x", "nx", "Nx", "", "", "x", "x"}));
}

// "ncold" is tested as cold, an askable condition, so both facts pass. Nothing is written and the
// rules stay loaded.
TEST(DeclaredFacts, PassWhenTheyAreAskableWithOrWithoutTheirN) {
  TestSession t;
  t.s.store.nazwa_re.add({"RUCAR.AUB"});
  t.s.store.rule.add({1, "dead", {"cold", "flat"}, 1, "1"});
  t.s.store.fact.add({"ncold", "1"});
  t.s.store.fact.add({"flat", "0.5"});
  EXPECT_TRUE(testowanie_dopytywalnosci_faktow(t.s));
  EXPECT_EQ(t.transcript(), "");
  EXPECT_EQ(t.s.store.rule.size(), 1u);
}

// dead is a conclusion and "No condition" is always refused; ndead is tested as dead, so of the
// four facts only cold passes. The faulty names are listed in fact order without their "n". The
// unload empties facts, rules and both names but leaves the disjunctive rules.
TEST(DeclaredFacts, ThatAreNotAskableAreNamedAndTheRuleBaseIsUnloaded) {
  TestSession t;
  Tables& st = t.s.store;
  st.nazwa_re.add({"RUCAR.AUB"});
  st.nazwa_re_pelna.add({"/kb/RUCAR.AUB"});
  st.rule.add({1, "dead", {"cold"}, 1, "1"});
  st.disjunctive_rule.add({"dead"});
  st.fact.add({"dead", "1"});
  st.fact.add({"No condition", "1"});
  st.fact.add({"cold", "1"});
  st.fact.add({"ndead", "-1"});
  EXPECT_FALSE(testowanie_dopytywalnosci_faktow(t.s));
  EXPECT_EQ(t.transcript(),
            "pane| Faulty facts in rule base.\n"
            "pane| Following declared facts are not askable conditions: \n"
            "pane|    dead\n"
            "pane|    No condition\n"
            "pane|    dead\n"
            "pane|  Proceed to the 'Main Menu' options:\n"
            "pane| \n"
            "pane|  'Rule Base Activities', enter the option 'Rule Base Editing'\n"
            "pane|  load the faulty base and remove facts that are not askable conditions.\n"
            "note| Faulty facts in rule base | Faulty facts in rule base.\\nFollowing declared "
            "facts are not askable conditions\\n   [\"dead\",\"No condition\",\"dead\"]"
            "\\nProceed to the  option  'Exact Rule Base', enter  'Rule Base Editing',\\nload "
            "the faulty base and remove facts that are not askable conditions. \n");
  EXPECT_EQ(t.report(), "   dead\n   No condition\n   dead\n");
  EXPECT_TRUE(st.fact.empty() && st.rule.empty() && st.nazwa_re.empty());
  EXPECT_TRUE(st.nazwa_re_pelna.empty());
  EXPECT_EQ(st.disjunctive_rule.size(), 1u);
}

// With no rules, no name is found in the index, so every declared fact is faulty.
TEST(DeclaredFacts, AreAllFaultyInARuleBaseWithoutRules) {
  TestSession t;
  t.s.store.fact.add({"a", "1"});
  EXPECT_FALSE(testowanie_dopytywalnosci_faktow(t.s));
}

}  // namespace
}  // namespace qorm::store
