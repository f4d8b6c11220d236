/*
 * Tests for relational models of a goal and its negation. Each test loads a rule base and a model
 * base into a TestConsultation, then scripts the answers for the askable conditions, the model's
 * argument and its declared CF. The tests check the returned CF, the order of the store rows and
 * which model is recorded in `model_stosowany`. They also check the messages written, and the
 * removal of a singular model whose go-ahead condition fails, which blocks the consultation.
 */
#include "backward/relational_model_goals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backward/test_consultation.h"

namespace qorm::backward {
namespace {

using ::testing::HasSubstr;

// g is an askable condition, through the rule that needs it.
const char* const kRules = "rule(1,\"H\",[\"g\"],0,\"1\")\n";
// Basic model 1 of hot. Its go-ahead condition is "No condition", which TestConsultation seeds at
// CF 1, so the model always goes ahead; its relation is t > 30.
const char* const kHot = "model_b(1,\"No condition\",\"hot\",\"t\",\">\",\"30\",1,\"cf_hot\")\n";

// One basic model of hot: the goal, the temperature answered, the CF declared.
struct Case {
  const char* goal;
  // The answer given for the argument t: "35" satisfies t > 30 and "20" does not.
  const char* t;
  // The CF that consult is expected to return.
  double cf;
  const char* store;  // the two resultants, in the order recorded
};

TEST(RelationalModelGoals, TheDeclaredCfBelongsToTheConclusionTheRelationSupports) {
  for (const Case& c :
       {Case{"hot", "35", 0.8, "hot=0.8 nhot=-0.8"}, Case{"hot", "20", -0.4, "nhot=0.4 hot=-0.4"},
        Case{"nhot", "35", -0.8, "nhot=-0.8 hot=0.8"},
        Case{"nhot", "20", 0.4, "nhot=0.4 hot=-0.4"}}) {
    // Each value of t gets its own CF answer (0.8 or 0.4), so the size of the result shows which
    // case was taken. When the relation fails, the goal hot gets the opposite sign, e.g. t=20
    // gives hot at -0.4.
    const bool holds = std::string(c.t) == "35";
    TestConsultation t(kRules, std::string("arg ") + c.t + "\ncf " + (holds ? "0.8" : "0.4") + "\n",
                       kHot);
    EXPECT_EQ(t.consult(c.goal), c.cf) << c.goal << " " << c.t;
    EXPECT_EQ(t.store(), std::string("No condition=1 ") + c.store) << c.goal << " " << c.t;
    // Model 1 is recorded as applied whether or not its relation held.
    EXPECT_NE(t.s.inference.model_stosowany.first_with(1), nullptr);
    const std::string seen = t.transcript();
    EXPECT_THAT(seen,
                HasSubstr(std::string("pane| The main hypothesis ") + c.goal + " is verified."));
    // The explanation always names the positive form hot, even when the goal is nhot.
    EXPECT_THAT(seen,
                HasSubstr(std::string("dialog| Basic relational model explanation | From the basic "
                                      "relational model 1\\nfollows:  \\n  hot(") +
                          (holds ? "0.8" : "-0.4") + ")"));
  }
}

// With t=35, model 1 (t > 40) fails and model 2 (t > 30) holds, so model 2 is applied even though
// model 1 is listed first. The extended model 3 also holds but is not reached.
TEST(RelationalModelGoals, AModelWhoseRelationHoldsComesBeforeOneThatComesFirst) {
  TestConsultation t(
      kRules, "arg 35\ncf 0.6\n",
      "model_b(1,\"No condition\",\"hot\",\"t\",\">\",\"40\",0,\"cf_hot\")\n"
      "model_b(2,\"No condition\",\"hot\",\"t\",\">\",\"30\",0,\"cf_hot\")\n"
      "model_e(3,\"No condition\",\"hot\",\"<,<=\",[\"0\",\"t\",\"35\"],0,\"cf_hot\")\n");
  EXPECT_EQ(t.consult("hot"), 0.6);
  EXPECT_NE(t.s.inference.model_stosowany.first_with(2), nullptr);
  EXPECT_EQ(t.s.inference.model_stosowany.first_with(1), nullptr);
}

// The extended model comes first in the base and its relation holds. Even so, basic model 1 is
// applied, and since 35 > 40 fails, hot gets -0.6.
TEST(RelationalModelGoals, ABasicModelIsAppliedBeforeAnExtendedOneWhateverItsRelation) {
  TestConsultation t(
      kRules, "arg 35\ncf 0.6\n",
      "model_e(3,\"No condition\",\"hot\",\"<,<=\",[\"0\",\"t\",\"35\"],0,\"cf_hot\")\n"
      "model_b(1,\"No condition\",\"hot\",\"t\",\">\",\"40\",0,\"cf_hot\")\n");
  EXPECT_EQ(t.consult("hot"), -0.6);
  EXPECT_NE(t.s.inference.model_stosowany.first_with(1), nullptr);
}

TEST(RelationalModelGoals, AnExtendedModelOfANegatedGoalWhoseRelationHolds) {
  TestConsultation t(
      kRules, "arg 35\ncf 0.7\n",
      "model_e(3,\"No condition\",\"hot\",\"<,<=\",[\"0\",\"t\",\"35\"],1,\"cf_hot\")\n"
      "model_e(4,\"No condition\",\"hot\",\"<,<=\",[\"0\",\"t\"],1,\"cf_hot\")\n");
  // Goal nhot: model 3 (0 < t <= 35) holds with t=35, so hot gets 0.7 and nhot gets -0.7.
  EXPECT_EQ(t.consult("nhot"), -0.7);
  EXPECT_EQ(t.store(), "No condition=1 nhot=-0.7 hot=0.7");
  // Model 4, with only two arguments, is not recorded as applied.
  EXPECT_EQ(t.s.inference.model_stosowany.first_with(4), nullptr);
}

TEST(RelationalModelGoals, AGoAheadConditionConcludedByRulesIsEvaluatedBackward) {
  const char* const kRules =
      "rule(1,\"engine_on\",[\"A\"],0,\"0.8\")\nrule(2,\"H\",[\"A\"],0,\"1\")\n";
  const char* const kModel = "model_b(1,\"engine_on\",\"hot\",\"t\",\">\",\"30\",0,\"cf_hot\")\n";
  // The first answer "cf 1" goes to A, so rule 1 gives engine_on 1 × 0.8 = 0.8. engine_on holds,
  // and then the argument and the CF are asked.
  TestConsultation holds(kRules, "cf 1\narg 35\ncf 0.6\n", kModel);
  EXPECT_EQ(holds.consult("hot"), 0.6);
  EXPECT_EQ(holds.s.inference.wypadkowa_prbd.first_with("engine_on")->cf, 0.8);
  EXPECT_THAT(holds.transcript(),
              HasSubstr("pane| The auxiliary hypothesis engine_on is verified."));

  // At -0.8 it does not hold, and the only model of hot is blocked.
  TestConsultation fails(kRules, "cf -1\n", kModel);
  // With A at -1, engine_on is -0.8 and fails, so the only model is removed and no CF results.
  EXPECT_EQ(fails.consult("hot"), std::nullopt);
  EXPECT_TRUE(fails.s.store.model_b.empty());
}

TEST(RelationalModelGoals, ASingularModelWhoseGoAheadConditionFailsEndsTheConsultation) {
  // g is asked and answered 0, so the go-ahead condition fails. Model 7 is the only basic model of
  // hot.
  TestConsultation t(kRules, "cf 0\n",
                     "model_b(7,\"g\",\"hot\",\"t\",\">\",\"30\",0,\"cf_hot\")\n"
                     "model_e(8,\"g\",\"hot\",\"<,<\",[\"0\",\"t\",\"35\"],0,\"cf_hot\")\n");
  EXPECT_EQ(t.consult("hot"), std::nullopt);
  EXPECT_TRUE(t.s.store.model_b.empty());
  // The extended model 8 keeps its row: only the singular basic model is removed.
  EXPECT_EQ(t.s.store.model_e.size(), 1u);
  // Blocking leaves no goal marked as under evaluation.
  EXPECT_TRUE(t.s.backward.goals_under_evaluation.empty());
  const std::string seen = t.transcript();
  EXPECT_THAT(
      seen,
      HasSubstr("pane| The singular relational model  7 with unsatisfied go-ahead condition has "
                "been removed.\n"));
  EXPECT_THAT(
      seen,
      HasSubstr(
          "note| Attention - error! | The singular relational model   7\\nwith unsatisfied "
          "go-ahead condition \\nhas been removed.\\n\\nThe model base contains errors or "
          "\\nis processing wrong argument values.\\nBackward chaining has been stopped."
          "\\n\\nLoad the corrected base or provide it\\nwith acceptable argument values.\n"));
  EXPECT_THAT(seen, HasSubstr("menu| grey 10170\nmenu| grey 10171\n"));
}

TEST(RelationalModelGoals, ANegatedGoalBlocksNoModelOfItsPositiveForm) {
  // The same failing model as above, but the goal is the negated form nhot.
  TestConsultation t(kRules, "cf 0\n",
                     "model_b(7,\"g\",\"hot\",\"t\",\">\",\"30\",0,\"cf_hot\")\n");
  EXPECT_EQ(t.consult("nhot"), std::nullopt);
  EXPECT_EQ(t.s.store.model_b.size(), 1u);
  EXPECT_EQ(t.transcript().find("menu| grey"), std::string::npos);
}

TEST(RelationalModelGoals, TwoModelsWithDifferentGoAheadConditionsThatFailBlockNothing) {
  // Rule 2 makes k askable. g is answered 0 and k is answered -1, so each model's go-ahead
  // condition fails.
  TestConsultation t(kRules + std::string("rule(2,\"H\",[\"k\"],0,\"1\")\n"), "cf 0\ncf -1\n",
                     "model_b(7,\"g\",\"hot\",\"t\",\">\",\"30\",0,\"cf_hot\")\n"
                     "model_b(8,\"k\",\"hot\",\"t\",\">\",\"20\",0,\"cf_hot\")\n");
  EXPECT_EQ(t.consult("hot"), std::nullopt);
  // Two models of hot with different failing conditions: neither is singular, so both stay.
  EXPECT_EQ(t.s.store.model_b.size(), 2u);
}

}  // namespace
}  // namespace qorm::backward
