/*
 * Checks the clash test against a fixture that holds constraint 2 [x, y] and constraint 3 [a, b].
 * The tests cover the full rule-base report, the exact string comparison of CF texts, the lasting
 * effect of the error flag, and the m_fact route that writes to the pane but not to the report.
 */
#include "inference/exclusion_clash.h"

#include <gtest/gtest.h>

#include "inference/test_session.h"

namespace qorm::inference {
namespace {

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
  // a and b are both declared "1" in constraint 3, so the test fails, sets the flag once, and
  // writes all eight lines to the report.
  EXPECT_FALSE(testuj_wykluczajace(t.s, "a", "1"));
  EXPECT_EQ(t.s.inference.blad_wykluczajacych.size(), 1u);
  EXPECT_EQ(
      t.transcript(),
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
  // "1.0" is a different text from "1", so there is no clash; with "0.5" no search takes place at
  // all.
  EXPECT_TRUE(testuj_wykluczajace(t.s, "a", "1"));
  EXPECT_TRUE(testuj_wykluczajace(t.s, "a", "0.5"));
  t.s.inference.blad_wykluczajacych.add({"YES"});
  // A YES set by hand makes the test fail without any output.
  EXPECT_FALSE(testuj_wykluczajace(t.s, "a", "0.5"));
  EXPECT_EQ(t.transcript(), "");
}

TEST_F(Clash, AmongMFactsTheLinesStayOutOfTheReport) {
  // Both m_facts carry the same text " 1.0", leading space included, and that text still reads as
  // 1.
  t.s.store.m_fact.add({"x", " 1.0"});
  t.s.store.m_fact.add({"y", " 1.0"});
  EXPECT_FALSE(testuj_m_wykluczajace(t.s, "y", " 1.0"));
  const std::string transcript = t.transcript();
  EXPECT_NE(transcript.find(
                "pane| from constraint 2 haved been declared in the model base as m_facts.\n"),
            std::string::npos);
  EXPECT_NE(transcript.find("note| Model base error! |"), std::string::npos);
  EXPECT_NE(transcript.find("Chaining cannot be done! To correct the rule base"),
            std::string::npos);
  // The model base's lines reach the pane but not the report.
  EXPECT_TRUE(t.report_lines().empty());
}

}  // namespace
}  // namespace qorm::inference
