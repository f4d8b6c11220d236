#include "inference/declared_facts.h"

#include <gtest/gtest.h>

#include "inference/chaining_state.h"
#include "inference/declared_fact_listings.h"
#include "inference/test_session.h"

namespace qorm::inference {
namespace {

// The engines record a declared fact before its completion runs.
bool declare(TestSession& t, const std::string& x, double v) {
  append(t.s, x, v);
  return uzupelnienie_wykluczajacych(t.s, x, v);
}

TEST(UzupelnienieWykluczajacych, ExactConstraints) {
  const struct {
    facts::Strings constraint;
    std::vector<std::pair<std::string, double>> before;
    double v;
    bool ok;
    const char* store;
  } cases[] = {
      {{"a", "b"}, {}, 1.0, true, "a=1 b=-1"},
      {{"a", "b"}, {}, -1.0, true, "a=-1 b=1"},
      {{"a", "b", "c"}, {{"c", -1.0}}, 1.0, true, "c=-1 a=1 b=-1 nb=1"},
      {{"a", "b", "c", "d"}, {{"b", 1.0}}, -1.0, true, "b=1 a=-1 c=-1 nc=1 d=-1 nd=1"},
      {{"a", "b", "c"}, {{"b", 0.3}, {"c", -1.0}}, -1.0, false, "b=0.3 c=-1 a=-1"},
      {{"a", "b", "c"}, {{"b", 1.0}}, -1.0, true, "b=1 a=-1 c=-1 nc=1"},
      {{"a", "b", "c"}, {{"b", 1.0}, {"c", 0.2}}, -1.0, false, "b=1 c=0.2 a=-1"},
      {{"a", "b", "c"}, {}, -1.0, false, "a=-1"},
  };
  for (const auto& c : cases) {
    TestSession t;
    t.s.store.constraint.add({1, c.constraint});
    for (const auto& [name, cf] : c.before) append(t.s, name, cf);
    EXPECT_EQ(declare(t, "a", c.v), c.ok) << c.store;
    EXPECT_EQ(t.store(), c.store);
    EXPECT_TRUE(t.s.inference.lista_bez_warunku.empty());
  }
}

TEST(UzupelnienieWykluczajacych, UncertainConstraintAsksOnlyTheMembersWithoutCf) {
  TestSession t("cf 0.1\n");
  t.s.store.constraint_u.add({1, {"a", "b", "c"}});
  append(t.s, "b", 0.2);
  EXPECT_TRUE(declare(t, "a", 0.4));
  EXPECT_EQ(t.store(), "b=0.2 a=0.4 c=0.1");
  EXPECT_NE(t.transcript().find("dialog| Declare CF value | c -> cf 0.1"), std::string::npos);
}

TEST(UzupelnienieWykluczajacych, OutsideEveryConstraintOnlyTheNegation) {
  TestSession t;
  append(t.s, "na", -0.4);
  EXPECT_TRUE(declare(t, "a", 0.4));
  EXPECT_EQ(t.store(), "na=-0.4 a=0.4 na=-0.4");
  EXPECT_FALSE(uzupelnienie_wykluczajacych(t.s, "z", 1.5));
}

class Clash : public ::testing::Test {
 protected:
  Clash() {
    t.s.store.constraint.add({2, {"x", "y"}});
    t.s.store.constraint.add({3, {"a", "b"}});
  }
  TestSession t;
};

TEST_F(Clash, TwoMembersDeclaredTrueWithTheSameText) {
  t.s.store.fact.add({"a", "1"});
  t.s.store.fact.add({"b", "1"});
  EXPECT_FALSE(testuj_wykluczajace(t.s, "a", "1"));
  EXPECT_EQ(t.s.inference.blad_wykluczajacych.size(), 1u);
  EXPECT_EQ(t.transcript(),
            "pane| Two mutually exclusive conditions:\n"
            "pane|      a\n"
            "pane|      b\n"
            "pane| from constraint 3 haved been declared in the rule base as facts.\n"
            "pane| \n"
            "pane| Chaining is not possible! To correct the rule base, enter the option:\n"
            "pane|       'Rule Base/Rule Base Editing' \n"
            "pane| and remove the superflous fact.\n"
            "note| Rule base error!  | Two mutually exclusive conditions:\\n    a\\n    b\\nfrom "
            "constraint 3 haved been declared in the rule base as facts.Chaining is not possible! To "
            "correct the rule base, enter the option:\\n     'Uncertain Rule Base/Rule Base "
            "Editing'and remove the superflous fact.\n");
  EXPECT_EQ(t.report_lines().size(), 8u);
}

TEST_F(Clash, TextsAreComparedAsWritten) {
  t.s.store.fact.add({"a", "1"});
  t.s.store.fact.add({"b", "1.0"});
  EXPECT_TRUE(testuj_wykluczajace(t.s, "a", "1"));
  EXPECT_TRUE(testuj_wykluczajace(t.s, "a", "0.5"));
  t.s.inference.blad_wykluczajacych.add({"YES"});
  EXPECT_FALSE(testuj_wykluczajace(t.s, "a", "0.5"));
  EXPECT_EQ(t.transcript(), "");
}

TEST_F(Clash, AmongMFactsTheLinesStayOutOfTheReport) {
  t.s.store.m_fact.add({"x", " 1.0"});
  t.s.store.m_fact.add({"y", " 1.0"});
  EXPECT_FALSE(testuj_m_wykluczajace(t.s, "y", " 1.0"));
  const std::string transcript = t.transcript();
  EXPECT_NE(transcript.find("pane| from constraint 2 haved been declared in the model base as m_facts.\n"),
            std::string::npos);
  EXPECT_NE(transcript.find("note| Model base error! |"), std::string::npos);
  EXPECT_NE(transcript.find("Chaining cannot be done! To correct the rule base"), std::string::npos);
  EXPECT_TRUE(t.report_lines().empty());
}

TEST_F(Clash, TheListingLeavesOutTheClashingFactAndEveryLaterOne) {
  for (const char* name : {"p", "a", "b", "q"}) t.s.store.fact.add({name, "1"});
  t.s.store.fact.add({"r", "0.50"});
  EXPECT_FALSE(przedstawienie_faktow_pierwotnych(t.s));
  const std::vector<std::string> report = t.report_lines();
  EXPECT_EQ(report.front(), "The rule base contains following facts:");
  EXPECT_EQ(report[1], "    p(1)");
  EXPECT_EQ(report[2], "Two mutually exclusive conditions:");
  EXPECT_EQ(t.transcript().find("dialog|"), std::string::npos);
}

TEST(DeclaredFactListings, TextsAsDeclared) {
  TestSession t;
  t.s.store.fact.add({"a", "0.50"});
  EXPECT_TRUE(przedstawienie_faktow_pierwotnych(t.s));
  EXPECT_EQ(t.transcript(),
            "pane| The rule base contains following facts:\n"
            "pane|     a(0.50)\n"
            "dialog| The rule base contains following facts: |     a(0.50) -> ok\n");
}

TEST(DeclaredFactListings, MFactsOpenTheirDialogEvenAfterAClash) {
  TestSession t;
  t.s.store.constraint.add({1, {"a", "b"}});
  t.s.store.m_fact.add({"a", "1"});
  t.s.store.m_fact.add({"b", "1"});
  przedstawienie_m_faktow_pierwotnych(t.s);
  const std::string transcript = t.transcript();
  EXPECT_EQ(transcript.rfind("pane| \npane| The model base contains following m_facts:\n", 0), 0u);
  EXPECT_NE(transcript.find("dialog| The model base contains following m_facts |    -> ok\n"),
            std::string::npos);
}

TEST(DeclaredFactListings, NothingDeclaredNothingShown) {
  TestSession t;
  EXPECT_TRUE(przedstawienie_faktow_pierwotnych(t.s));
  przedstawienie_m_faktow_pierwotnych(t.s);
  EXPECT_EQ(t.transcript(), "");
}

}  // namespace
}  // namespace qorm::inference
