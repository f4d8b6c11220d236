/*
 * Runs consultations through the disjunctive clauses. The tests check the mirrored contributions,
 * the disjunct entry kept for each goal polarity, the skipping of rules with a note, and that
 * cumulative firing leaves disjunctive conclusions alone.
 */
#include "backward/disjunctive_firing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backward/test_consultation.h"

namespace qorm::backward {
namespace {

using ::testing::HasSubstr;

// Renders each disjunct as conclusion:condition CF/contribution, with entries joined by spaces.
std::string disjuncts(TestConsultation& t) {
  std::string out;
  t.s.inference.dysjunkt.walk([&](const facts::dysjunkt& d) {
    out += (out.empty() ? "" : " ") + d.conclusion + ":" + store::real_text(d.condition_cf) + "/" +
           store::real_text(d.contribution);
  });
  return out;
}

// 0.8 × 0.9 gives 0.72. For X, the X entry goes to the back and the mirrored nX entry to the
// front. For nX, both go to the front. The listings come out the same either way; only the
// disjunct differs.
TEST(DisjunctiveFiring, AFiredRuleRecordsBothContributionsAndItsDisjunctUnderTheGoal) {
  const char* const kRule = "rule(5,\"X\",[\"A\"],1,\"0.9\")\ndisjunctive_rule(\"X\")\n";
  TestConsultation positive(kRule, "cf 0.8\n");
  EXPECT_EQ(positive.consult("X"), 0.72);
  EXPECT_EQ(positive.contributions(), "-5:nX=-0.72 5:X=0.72");
  EXPECT_EQ(disjuncts(positive), "X:0.8/0.72");

  TestConsultation negated(kRule, "cf 0.8\n");
  EXPECT_EQ(negated.consult("nX"), -0.72);
  EXPECT_EQ(negated.contributions(), "-5:nX=-0.72 5:X=0.72");
  EXPECT_EQ(disjuncts(negated), "nX:-0.8/-0.72");
  EXPECT_THAT(negated.transcript(), HasSubstr("pane|     nX(-0.72)"));
}

// Neither rule has a positive condition CF or rule CF, so firing returns early and skipping takes
// both rules off the pending list. Only rule 1, whose semaphore is 1, shows the note.
TEST(DisjunctiveFiring, ARuleWhoseConditionAndRuleCfAreBothNotPositiveIsSkipped) {
  TestConsultation t(
      "rule(1,\"X\",[\"A\"],1,\"-0.5\")\nrule(2,\"X\",[\"B\"],0,\"0\")\ndisjunctive_rule(\"X\")\n",
      "cf -0.4\ncf 0\n");
  EXPECT_EQ(t.consult("X"), std::nullopt);
  EXPECT_EQ(t.contributions(), "");
  EXPECT_EQ(disjuncts(t), "");
  EXPECT_EQ(t.pending("X"), "[]");
  const std::string seen = t.transcript();
  EXPECT_THAT(seen,
              HasSubstr("note| Attention! | Disjunctive rule 1 is tested. \\nBecause its list of "
                        "conditions has a negative CF equal   -0.4"));
  EXPECT_EQ(seen.find("Disjunctive rule 2"), std::string::npos);
}

// The two declarations make the rule be tested twice. The second pass finds X's pending list
// empty, so only one disjunct is kept.
TEST(DisjunctiveFiring, ARuleWithoutConditionsFiresWithConditionCfOne) {
  TestConsultation t(
      "rule(1,\"X\",[\"No condition\"],0,\"0.6\")\ndisjunctive_rule(\"X\")\n"
      "disjunctive_rule(\"X\")\n");
  EXPECT_EQ(t.consult("X"), 0.6);
  EXPECT_EQ(disjuncts(t), "X:1/0.6");
}

TEST(DisjunctiveFiring, CumulativeFiringLeavesADisjunctiveConclusionAlone) {
  TestConsultation t("rule(1,\"X\",[\"A\"],0,\"0.5\")\ndisjunctive_rule(\"X\")\n", "cf 1\n");
  t.consult("X");
  EXPECT_EQ(t.contributions(), "-1:nX=-0.5 1:X=0.5");
  EXPECT_EQ(t.s.store.lista_numerow_regul_kumulatywnych.first_with("X"), nullptr);
}

}  // namespace
}  // namespace qorm::backward
