/*
 * Exercises ocena_hipotezy_cd across consultations. The tests cover answers from recorded facts,
 * one question shared by a name and its negation, re-asking after an unacceptable answer, the
 * lower-case n prefix, and the order of facts, rules and models. They also cover pending rules
 * left by unevaluable conditions, verification messages, and cycles and depth limits, each
 * reported once, with the stack of goals emptied afterwards.
 */
#include "backward/goal_evaluation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "backward/test_consultation.h"
#include "inference/chaining_state.h"
#include "inference/nesting.h"

namespace qorm::backward {
namespace {

using ::testing::HasSubstr;

// The transcript is read first so that only the output of the two evaluations below is checked.
// Both goals are answered from recorded resultants before any clause runs.
TEST(GoalEvaluation, ARecordedGoalIsAnsweredSilently) {
  TestConsultation t(kTwoRules);
  t.transcript();
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "No condition"), 1.0);
  inference::append(t.s, "X", 0.4);
  t.s.inference.hipoteza.add({"X"});
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "X"), 0.4);
  EXPECT_EQ(t.transcript(), "");
}

// The single answer 0.3 for nA also records A as -0.3. The two later evaluations are answered from
// the store, so the question and its dialog appear once.
TEST(GoalEvaluation, AnAskableGoalIsAskedOnceForItselfAndItsNegation) {
  TestConsultation t(kTwoRules, "cf 0.3\n");
  t.s.inference.hipoteza.add({"X"});
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "nA"), 0.3);
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "A"), -0.3);
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "nA"), 0.3);
  EXPECT_EQ(t.store(), "No condition=1 nA=0.3 A=-0.3");
  const std::string seen = t.transcript();
  EXPECT_THAT(
      seen,
      HasSubstr(
          "note| Declaring CF value for condition  | Declare CF value for the condition\\nnA\n"));
  EXPECT_THAT(seen, HasSubstr("dialog| Declare CF value | nA -> cf 0.3\n"));
}

// The answer 2 is rejected and 0.5 is accepted, so the note is found a second time after its first
// position.
TEST(GoalEvaluation, AnUnacceptableAnswerBringsTheNoteAndTheDialogAgain) {
  TestConsultation t(kTwoRules, "cf 2\ncf 0.5\n");
  t.s.inference.hipoteza.add({"X"});
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "A"), 0.5);
  const std::string seen = t.transcript();
  const std::string note = "note| Declaring CF value for condition  |";
  const std::size_t first = seen.find(note);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(seen.find(note, first + 1), std::string::npos);
}

// Only a lower-case n marks a negation. So nose records ose as -0.7, while Nose is positive and
// records nNose as -0.2.
TEST(GoalEvaluation, ANameBeginningWithLowerCaseNIsTheNegationOfTheRest) {
  TestConsultation t("rule(1,\"X\",[\"nose\"],1,\"0.8\")\nrule(2,\"Y\",[\"Nose\"],1,\"0.8\")\n",
                     "cf 0.7\ncf 0.2\n");
  t.s.inference.hipoteza.add({"X"});
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "nose"), 0.7);
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "Nose"), 0.2);
  EXPECT_EQ(t.store(), "No condition=1 nose=0.7 ose=-0.7 Nose=0.2 nNose=-0.2");
}

// The declared 0.3 answers X before any rule clause runs, so no contribution is recorded and both
// rule numbers stay pending.
TEST(GoalEvaluation, ADeclaredFactAnswersBeforeTheRulesOfItsName) {
  TestConsultation t(kTwoRules + std::string("fact(\"X\",\"0.3\")\n"));
  EXPECT_EQ(t.consult("X"), 0.3);
  EXPECT_EQ(t.contributions(), "");
  EXPECT_EQ(t.pending("X"), "[1,2]");
}

// With its group complete, X is answered by rule 1 (1 × 0.5) and no model is applied. Rule 1 in
// the second consultation has only No condition, so it never fires. That leaves [1] pending, the
// evaluation reaches the models, and they take both answers to give 0.9.
TEST(GoalEvaluation, RulesComeBeforeModelsAndAnIncompleteGroupLeavesTheGoalToThem) {
  const char* const kModel = "model_b(1,\"No condition\",\"X\",\"t\",\">\",\"30\",0,\"cf_x\")\n";
  TestConsultation complete("rule(1,\"X\",[\"A\"],0,\"0.5\")\n", "cf 1\n", kModel);
  EXPECT_EQ(complete.consult("X"), 0.5);
  EXPECT_TRUE(complete.s.inference.model_stosowany.empty());

  TestConsultation incomplete("rule(1,\"X\",[\"No condition\"],0,\"0.5\")\n", "arg 35\ncf 0.9\n",
                              kModel);
  EXPECT_EQ(incomplete.consult("X"), 0.9);
  EXPECT_EQ(incomplete.pending("X"), "[1]");
}

// Z has no rule, question or model, so it gets no CF and no report.
TEST(GoalEvaluation, AGoalNothingConcludesCannotBeEvaluated) {
  TestConsultation t(kTwoRules);
  EXPECT_EQ(t.consult("Z"), std::nullopt);
  EXPECT_EQ(t.report_lines(), std::vector<std::string>{});
}

// Q's only rule has no conditions and never fires, so Q cannot be evaluated. Rule 1 stays pending
// although A was answered 0.9.
TEST(GoalEvaluation, AConditionThatCannotBeEvaluatedLeavesTheRulePending) {
  TestConsultation t(
      "rule(1,\"X\",[\"A\",\"Q\"],1,\"0.8\")\nrule(2,\"Q\",[\"No condition\"],1,\"1\")\n",
      "cf 0.9\n");
  EXPECT_EQ(t.consult("X"), std::nullopt);
  EXPECT_EQ(t.store(), "No condition=1 A=0.9 nA=-0.9");
  EXPECT_EQ(t.pending("X"), "[1]");
  EXPECT_EQ(t.pending("Q"), "[2]");
}

// Y is needed by X's rule, so Y's messages say auxiliary and X's say main.
TEST(GoalEvaluation, TheVerificationMessageTellsTheMainFromAnAuxiliaryHypothesis) {
  TestConsultation t("rule(1,\"X\",[\"Y\"],0,\"1\")\nrule(2,\"Y\",[\"A\"],0,\"1\")\n", "cf 1\n");
  EXPECT_EQ(t.consult("X"), 1.0);
  const std::string seen = t.transcript();
  EXPECT_THAT(
      seen,
      HasSubstr(
          "pane| The auxiliary hypothesis Y is verified.\n"
          "note| Auxiliary hypothesis | The auxiliary hypothesis \\n     Y\\nis verified.\n"));
  EXPECT_THAT(seen,
              HasSubstr("pane| The main hypothesis X is verified.\n"
                        "note| Main hypothesis | The main hypothesis \\n    X\\nis verified.\n"));
}

// A goal needed again while it is being evaluated fails at that point; the evaluation goes on
// as for any goal that cannot be evaluated.
TEST(GoalCycles, ACycleThroughRulesFailsAtTheRepeatedGoal) {
  // Y's rule 2 meets X, which is still under evaluation, so only rule 3 fires and Y's group stays
  // incomplete. X's rule 1 then cannot be evaluated. Rule 4 of Z needs Z itself. The final check
  // shows that each guard has left the stack.
  TestConsultation t(
      "rule(1,\"X\",[\"Y\"],0,\"0.9\")\n"
      "rule(2,\"Y\",[\"X\"],0,\"0.9\")\n"
      "rule(3,\"Y\",[\"A\"],0,\"0.5\")\n"
      "rule(4,\"Z\",[\"Z\",\"A\"],0,\"0.5\")\n"
      "rule(5,\"Z\",[\"A\"],0,\"0.5\")\n",
      "cf 1\n");
  EXPECT_EQ(t.consult("X"), std::nullopt);
  EXPECT_EQ(t.pending("Y"), "[2]");
  EXPECT_EQ(t.pending("X"), "[1]");
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "Z"), std::nullopt);
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "nX"), std::nullopt);
  EXPECT_TRUE(t.s.backward.goals_under_evaluation.empty());
}

// The first model's go-ahead condition X is under evaluation and fails. The answer -1 for A
// applies to the second model, and no model is added to the store.
TEST(GoalCycles, ACycleThroughAGoAheadConditionFailsAtTheRepeatedGoal) {
  // X needs the relational conclusion hot, whose models' go-ahead conditions are X and A.
  TestConsultation t("rule(1,\"X\",[\"hot\"],0,\"0.9\")\nrule(2,\"W\",[\"A\"],0,\"1\")\n",
                     "cf -1\n",
                     "model_b(1,\"X\",\"hot\",\"t\",\">\",\"30\",0,\"cf_hot\")\n"
                     "model_b(2,\"A\",\"hot\",\"t\",\">\",\"40\",0,\"cf_hot\")\n");
  EXPECT_EQ(t.consult("X"), std::nullopt);
  EXPECT_EQ(t.s.store.model_b.size(), 2u);
  EXPECT_TRUE(t.s.backward.goals_under_evaluation.empty());
}

// The second model for t needs X to go ahead and fails. The third uses the answer 5 for b, giving
// t = 6. -0.45 is the rule CF 0.9 times hot's CF of -0.5.
TEST(GoalCycles, ACycleThroughAModelArgumentFailsAtTheRepeatedGoal) {
  // X needs hot, hot needs the value of t, and t's first model needs X to go ahead: t comes
  // from its second model.
  TestConsultation t("rule(1,\"X\",[\"hot\"],0,\"0.9\")\n", "arg 5\ncf 0.5\n",
                     "model_b(1,\"No condition\",\"hot\",\"t\",\">\",\"30\",0,\"cf_hot\")\n"
                     "model_b(2,\"X\",\"t\",\"a\",\"+\",\"1\",0,\"1\")\n"
                     "model_b(3,\"No condition\",\"t\",\"b\",\"+\",\"1\",0,\"1\")\n");
  EXPECT_EQ(t.consult("X"), -0.45);
  EXPECT_EQ(t.s.inference.zmienna_ustalona.first_with("t")->value, 6.0);
  EXPECT_TRUE(t.s.backward.goals_under_evaluation.empty());
}

TEST(GoalCycles, AChainOfGoalsDeeperThanTheNestingLimitFailsAtItsLimit) {
  // c0 needs c1, c1 needs c2, ... down to the askable c<depth>: deep enough to overflow the
  // thread's stack, had the evaluation no further stack segments.
  constexpr int kLimit = static_cast<int>(inference::kMaxNesting);
  // At kLimit - 1 rules the askable goal still fits. At kLimit it is the goal reported too deep,
  // and c0 gets no CF.
  for (const int depth : {kLimit - 1, kLimit}) {
    std::string rules;
    for (int i = 0; i < depth; ++i)
      rules += "rule(" + std::to_string(i + 1) + ",\"c" + std::to_string(i) + "\",[\"c" +
               std::to_string(i + 1) + "\"],0,\"1\")\n";
    TestConsultation t(rules, "cf 1\n");
    const bool fits = depth < kLimit;
    EXPECT_EQ(t.consult("c0"), fits ? std::optional<double>(1.0) : std::nullopt) << depth;
    EXPECT_TRUE(t.s.backward.goals_under_evaluation.empty());
    // Nesting is back to 0 whether the chain fitted or failed.
    EXPECT_EQ(t.s.inference.nesting, 0u);
    const std::vector<std::string> lines = t.report_lines();
    const std::vector<std::string> message{
        "The condition ", "   c" + std::to_string(depth),
        "cannot be evaluated: it lies deeper than " + std::to_string(kLimit) +
            " nested conditions and arguments.",
        "Shorten the chains of rules and models that lead to it."};
    EXPECT_EQ(
        std::search(lines.begin(), lines.end(), message.begin(), message.end()) != lines.end(),
        !fits)
        << depth;
  }
}

// In the first case, W needs X, and X needs Y, which needs X. W is below the first goal with X's
// rules, so it is left out of the chain. In the second case, nX shares X's rules, so the chain
// starts at X. The second search checks that the message appears only once.
TEST(GoalCycles, EachCycleIsReportedWhereItIsMetOncePerConsultation) {
  const struct {
    const char* rules;
    const char* goal;
    std::vector<std::string> message;
  } cases[] = {
      {"rule(1,\"X\",[\"Y\",\"A\"],0,\"0.9\")\nrule(2,\"Y\",[\"X\"],0,\"0.9\")\n"
       "rule(3,\"W\",[\"X\",\"Y\"],0,\"0.9\")\n",
       "W",
       {"The condition ", "   X", "cannot be evaluated: its evaluation needs it again, along",
        "   X -> Y -> X", "Correct the rules or the go-ahead conditions of models on this cycle."}},
      {"rule(1,\"X\",[\"nX\",\"A\"],0,\"0.9\")\nrule(2,\"X\",[\"A\"],0,\"0.5\")\n",
       "X",
       {"The condition ", "   nX", "cannot be evaluated: its evaluation needs it again, along",
        "   X -> nX -> nX",
        "Correct the rules or the go-ahead conditions of models on this cycle."}},
  };
  for (const auto& c : cases) {
    TestConsultation t(c.rules, "cf 1\n");
    EXPECT_EQ(t.consult(c.goal), std::nullopt) << c.goal;
    const std::vector<std::string> lines = t.report_lines();
    const auto found = std::search(lines.begin(), lines.end(), c.message.begin(), c.message.end());
    ASSERT_NE(found, lines.end()) << c.goal;
    EXPECT_EQ(std::search(found + 1, lines.end(), c.message.begin(), c.message.end()), lines.end());
  }
}

// t's value needs u, and u's value needs t. The message names the argument, not a condition.
TEST(GoalCycles, AnArgumentNeededForItsOwnValueIsReported) {
  TestConsultation t("rule(1,\"X\",[\"hot\"],0,\"0.9\")\n", "",
                     "model_b(1,\"No condition\",\"hot\",\"t\",\">\",\"30\",0,\"cf_hot\")\n"
                     "model_b(2,\"No condition\",\"t\",\"u\",\"+\",\"1\",0,\"1\")\n"
                     "model_b(3,\"No condition\",\"u\",\"t\",\"*\",\"2\",0,\"1\")\n");
  EXPECT_EQ(t.consult("X"), std::nullopt);
  const std::vector<std::string> lines = t.report_lines();
  const std::vector<std::string> message{"The argument ", "   t",
                                         "cannot be evaluated: its value needs it again, along",
                                         "   t -> u -> t", "Correct the models on this cycle."};
  EXPECT_NE(std::search(lines.begin(), lines.end(), message.begin(), message.end()), lines.end());
}

}  // namespace
}  // namespace qorm::backward
