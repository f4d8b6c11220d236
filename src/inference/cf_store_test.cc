/*
 * Tests of how pamietaj records a declared CF under exact and uncertain constraints, and how
 * pamietaj_wniosek_wypadkowy replaces a conclusion's rows. store() shows the resultant rows in
 * order as name=cf, so the tests also pin the order of appends. Negations follow store::negacja:
 * fever becomes nfever and nausea becomes ausea. Most tests load both constraint bases. With
 * either base name missing, pamietaj stores the condition and its negation unless that negation is
 * already known at the opposite value.
 */
#include "inference/cf_store.h"

#include <gtest/gtest.h>

#include "inference/chaining_state.h"
#include "inference/exact_completion.h"
#include "inference/test_session.h"

namespace qorm::inference {
namespace {

// Both constraint bases loaded, so that only the constraints decide.
void load_both(TestSession& t) {
  t.s.store.nazwa_og.add({"ECkb.AUB"});
  t.s.store.nazwa_op.add({"UCkb.AUB"});
}

class CfStore : public ::testing::Test {
 protected:
  // Exact constraints get number 1 and uncertain ones 2, and several of each may be added.
  explicit CfStore(const std::string& answers = "") : t(answers) { load_both(t); }
  void exact(const facts::Strings& members) { t.s.store.constraint.add({1, members}); }
  void uncertain(const facts::Strings& members) { t.s.store.constraint_u.add({2, members}); }
  TestSession t;
};

TEST_F(CfStore, TwoMemberExactConstraint) {
  const struct {
    double cf;
    bool ok;
    const char* store;
  } cases[] = {
      {1.0, true, "a=1 b=-1 na=-1 nb=1"},
      {-1.0, true, "a=-1 b=1 nb=-1 na=1"},
      {0.5, false, ""},
  };
  for (const auto& c : cases) {
    // A session per case, since the failing case must show an empty store.
    TestSession u;
    load_both(u);
    u.s.store.constraint.add({1, {"a", "b"}});
    // This three-member constraint is never reached, because the two-member partner case is tried
    // first.
    u.s.store.constraint.add({3, {"a", "x", "y"}});
    EXPECT_EQ(pamietaj(u.s, "a", c.cf), c.ok) << c.cf;
    EXPECT_EQ(u.store(), c.store) << c.cf;
  }
}

TEST_F(CfStore, TwoMemberUncertainConstraint) {
  uncertain({"a", "b"});
  EXPECT_TRUE(pamietaj(t.s, "a", 0.3));
  EXPECT_EQ(t.store(), "a=0.3 b=-0.3");
}

TEST_F(CfStore, APositiveCfOverridesAPartnerThatIsKnown) {
  uncertain({"a", "b"});
  append(t.s, "b", 0.1);
  // A CF of 0 counts as positive, so partner b gets a second row at 0 after its earlier 0.1.
  EXPECT_TRUE(pamietaj(t.s, "a", 0.0));
  EXPECT_EQ(t.store(), "b=0.1 a=0 b=0");
}

TEST_F(CfStore, ANegativeCfWithAKnownPartnerFallsToTheLargerConstraintCase) {
  uncertain({"a", "b"});
  append(t.s, "b", 0.2);
  // A negative CF takes the two-member case only for an unknown partner. With b known, a and its
  // negation are stored and nothing is asked.
  EXPECT_TRUE(pamietaj(t.s, "a", -0.3));
  EXPECT_EQ(t.store(), "b=0.2 a=-0.3 na=0.3");
  EXPECT_EQ(t.transcript(), "");
}

TEST_F(CfStore, ExactConstraintOfThreeDeclaredTrue) {
  exact({"c", "d", "e"});
  append(t.s, "e", -1.0);
  // Declaring c at 1 leaves d and e. e already stands at -1, so only d is set, with its negation.
  EXPECT_TRUE(pamietaj(t.s, "c", 1.0));
  EXPECT_EQ(t.store(), "e=-1 c=1 d=-1 nd=1");
}

// A condition already known accepts only 1, and only when it has a row at 1. It adds no row either
// way.
TEST_F(CfStore, DeclaringOneAgainOrAnythingElse) {
  append(t.s, "a", 1.0);
  EXPECT_TRUE(pamietaj(t.s, "a", 1.0));
  EXPECT_FALSE(pamietaj(t.s, "a", 0.5));
  append(t.s, "b", 0.4);
  EXPECT_FALSE(pamietaj(t.s, "b", 1.0));
  EXPECT_EQ(t.store(), "a=1 b=0.4");
}

TEST(CfStoreWithoutConstraints, StoresTheNegation) {
  TestSession t;
  // No base names are loaded, so each CF is stored with its negation.
  EXPECT_TRUE(pamietaj(t.s, "fever", 0.7));
  EXPECT_EQ(t.store(), "fever=0.7 nfever=-0.7");
  EXPECT_TRUE(pamietaj(t.s, "nausea", -0.2));
  EXPECT_EQ(t.store(), "fever=0.7 nfever=-0.7 nausea=-0.2 ausea=0.2");
}

TEST(CfStoreWithoutConstraints, AKnownOppositeNegationFailsAfterStoringTheCondition) {
  TestSession t;
  append(t.s, "nk", -0.4);
  // nk already holds -0.4, the opposite of 0.4, so pamietaj fails after appending k.
  EXPECT_FALSE(pamietaj(t.s, "k", 0.4));
  EXPECT_EQ(t.store(), "nk=-0.4 k=0.4");
}

// Both bases loaded, and no case of the constraints takes the condition: empty bases, an empty
// exact base beside an uncertain constraint of three members answered 1 or -1, a member of every
// constraint. The answer is recorded as without the bases, and nothing is asked.
TEST(CfStoreConstraintsTakingNoCase, TheAnswerIsRecordedWithItsNegation) {
  const struct {
    facts::Strings exact, uncertain;
    double cf;
    const char* store;
  } cases[] = {
      {{}, {}, 0.4, "k=0.4 nk=-0.4"},
      {{}, {"k", "a", "b"}, 1.0, "k=1 nk=-1"},
      {{}, {"a", "k", "b"}, -1.0, "k=-1 nk=1"},
      {{"k", "a", "b"}, {}, 0.3, "k=0.3 nk=-0.3"},
  };
  for (const auto& c : cases) {
    TestSession t;
    load_both(t);
    if (!c.exact.empty()) t.s.store.constraint.add({1, c.exact});
    if (!c.uncertain.empty()) t.s.store.constraint_u.add({2, c.uncertain});
    EXPECT_TRUE(pamietaj(t.s, "k", c.cf)) << c.store;
    EXPECT_EQ(t.store(), c.store);
    EXPECT_EQ(t.transcript(), "");
  }
}

TEST_F(CfStore, SomeConstraintLackingTheCondition) {
  exact({"a", "b", "c"});
  // The exact constraint lacks k, so k is stored with its negation.
  EXPECT_TRUE(pamietaj(t.s, "k", 0.3));
  EXPECT_EQ(t.store(), "k=0.3 nk=-0.3");
}

TEST_F(CfStore, AMemberOfALargerUncertainConstraintDeclaredOneLandsInTheGeneralCase) {
  uncertain({"a", "b", "c"});
  uncertain({"x", "y", "z"});
  // A CF of 1 is outside the uncertain-range case and no exact constraint exists. Since x, y, z
  // lacks a, a takes the general case.
  EXPECT_TRUE(pamietaj(t.s, "a", 1.0));
  EXPECT_EQ(t.store(), "a=1 na=-1");
  EXPECT_EQ(t.transcript(), "");
}

TEST(PamietajWniosekWypadkowy, ReplacesTheFirstRowsOfTheConclusionAndItsNegation) {
  TestSession t;
  append(t.s, "No condition", 1.0);
  append(t.s, "c", 0.2);
  append(t.s, "nc", -0.2);
  // The rows of c and nc are removed and re-added at the end, c first.
  EXPECT_TRUE(pamietaj_wniosek_wypadkowy(t.s, "c", 0.5));
  EXPECT_EQ(t.store(), "No condition=1 c=0.5 nc=-0.5");
  // Starting from nc swaps the order, so nc now comes before c.
  EXPECT_TRUE(pamietaj_wniosek_wypadkowy(t.s, "nc", -0.5));
  EXPECT_EQ(t.store(), "No condition=1 nc=-0.5 c=0.5");
}

TEST(PamietajWniosekWypadkowy, NewConclusionsAndNegatedNames) {
  TestSession t;
  // Neither name has a row, so both are added; the negation of nx is x.
  EXPECT_TRUE(pamietaj_wniosek_wypadkowy(t.s, "nx", 0.3));
  EXPECT_EQ(t.store(), "nx=0.3 x=-0.3");
}

TEST(PamietajWniosekWypadkowy, FailsWhenOnlyTheConclusionIsStored) {
  TestSession t;
  append(t.s, "k", 0.2);
  // k's negation has no row. k is still replaced, then the call fails before listing anything.
  EXPECT_FALSE(pamietaj_wniosek_wypadkowy(t.s, "k", 0.6));
  EXPECT_EQ(t.store(), "k=0.6");
  EXPECT_EQ(t.transcript(), "");
}

TEST(PamietajWniosekWypadkowy, ListsTheFactsAtHighDetail) {
  TestSession t;
  // Sets the detail level that high_detail tests for.
  t.s.dialogs.szczegolowosc.add(
      {"du\xBF"
       "a"});
  append(t.s, "No condition", 1.0);
  EXPECT_TRUE(pamietaj_wniosek_wypadkowy(t.s, "fever", 0.72));
  // rfind from position 0 returning 0 checks that the transcript starts with this listing.
  EXPECT_EQ(
      t.transcript().rfind("pane| \n"
                           "pane| Following facts have been determined:\n"
                           "pane|     fever(0.72)\n"
                           "dialog| Following facts have been determined: |     fever(0.72) -> ok\n"
                           "pane| Following values of arguments have been determined:\n",
                           0),
      0u);
}

}  // namespace
}  // namespace qorm::inference
