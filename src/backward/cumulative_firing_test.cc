/*
 * Drives whole consultations through the cumulative firing clause. The tests check the
 * contributions recorded for each polarity, rounding before negation, the rule without conditions
 * that blocks its group, a rule CF asked for when the rule fires, and the order of explanations.
 */
#include "backward/cumulative_firing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backward/test_consultation.h"

namespace qorm::backward {
namespace {

using ::testing::HasSubstr;

// Each fired rule's contribution goes to the front of the list, so rule 2, fired after rule 1, is
// listed first. The two contributions, -0.72 and 0.2, combine to -0.65 for nX, while the resultant
// is kept under X as 0.65.
TEST(CumulativeFiring, ANegatedGoalRecordsTheNegatedContributionsUnderItsOwnName) {
  TestConsultation t(kTwoRules, "cf 0.9\ncf 0.6\ncf -0.4\n");
  EXPECT_EQ(t.consult("nX"), -0.65);
  EXPECT_EQ(t.contributions(), "2:nX=0.2 1:nX=-0.72");
  EXPECT_EQ(t.s.inference.wypadkowa_prbd.first_with("X")->cf, 0.65);
  const std::string seen = t.transcript();
  EXPECT_THAT(seen, HasSubstr("pane| The main hypothesis nX is verified."));
  EXPECT_THAT(seen, HasSubstr("pane|     nX(-0.72)"));
  EXPECT_THAT(
      seen,
      HasSubstr("dialog| Overall certainty factor for cumulative rules  (for a single rule) |"));
}

// With rule CF 0.5 the product is 0.125 or -0.125, which rounds to 0.13 or -0.12. The negated goal
// takes the opposite of the rounded value, so nX gets -0.13 and 0.12.
TEST(CumulativeFiring, TheRoundedContributionIsNegatedForTheNegatedGoal) {
  struct Case {
    const char* goal;
    const char* answer;
    const char* contribution;
  };
  for (const Case& c : {Case{"X", "cf 0.25", "1:X=0.13"}, Case{"nX", "cf 0.25", "1:nX=-0.13"},
                        Case{"X", "cf -0.25", "1:X=-0.12"}, Case{"nX", "cf -0.25", "1:nX=0.12"}}) {
    TestConsultation t("rule(1,\"X\",[\"A\"],0,\"0.5\")\n", c.answer);
    t.consult(c.goal);
    EXPECT_EQ(t.contributions(), c.contribution) << c.goal << " " << c.answer;
  }
}

// Rule 1 is skipped because its list is exactly No condition, so X keeps [1] pending and gets no
// CF, although rule 2 fired with 0.6 × 0.5 = 0.3. Rule 3's list is longer than that, so it fires,
// and Y reuses A's recorded 0.6 without asking again.
TEST(CumulativeFiring, ARuleWithoutConditionsNeverFiresAndKeepsItsGroupIncomplete) {
  TestConsultation t(
      "rule(1,\"X\",[\"No condition\"],1,\"0.8\")\nrule(2,\"X\",[\"A\"],0,\"0.5\")\n"
      "rule(3,\"Y\",[\"No condition\",\"A\"],0,\"0.5\")\n",
      "cf 0.6\n");
  EXPECT_EQ(t.consult("X"), std::nullopt);
  EXPECT_EQ(t.contributions(), "2:X=0.3");
  EXPECT_EQ(t.pending("X"), "[1]");
  EXPECT_THAT(t.transcript(), HasSubstr("The main hypothesis X is verified."));
  EXPECT_EQ(backward::ocena_hipotezy_cd(t.s, "Y"), 0.3);
}

// The conditions are tested before the rule CF is fixed. The first answer is therefore A's CF 1,
// the second supplies the rule CF 0.7, and the result is 1 × 0.7.
TEST(CumulativeFiring, ARuleCfThatIsNoNumberIsDeclaredWhenTheRuleFires) {
  TestConsultation t("rule(1,\"X\",[\"A\"],0,\"strong\")\n", "cf 1\ncf 0.7\n");
  EXPECT_EQ(t.consult("X"), 0.7);
  EXPECT_FALSE(t.answers_left());
}

TEST(CumulativeFiring, ExplanationsFollowTheDisplaySemaphoreAndTheLevelOfDetail) {
  TestConsultation t(kTwoRules, "cf 0.9\ncf 0.6\ncf -0.4\n");
  t.s.dialogs.szczegolowosc.add(
      {"du\xBF"
       "a"});
  t.consult("X");
  const std::string seen = t.transcript();
  // Rule 1 shows its explanation, rule 2 (semaphore 0) only its note; at the high level of
  // detail the determined facts come first.
  EXPECT_EQ(seen.find("Rule 2 is resolved"), std::string::npos);
  const std::size_t facts = seen.find("dialog| Following facts have been determined:");
  const std::size_t note = seen.find("note| Main hypothesis");
  const std::size_t rule = seen.find("dialog| Rule explanation | Rule 1 is resolved.");
  ASSERT_NE(facts, std::string::npos);
  EXPECT_LT(facts, note);
  EXPECT_LT(note, rule);
}

}  // namespace
}  // namespace qorm::backward
