#include "backward/goal_evaluation.h"

#include <gtest/gtest.h>

#include "backward/test_consultation.h"
#include "inference/chaining_state.h"

namespace qorm::backward {
namespace {

// Rule 1: X if A (0.8); rule 2: X if B and C (0.5).
const char* const kTwoRules =
    "rule(1,\"X\",[\"A\"],1,\"0.8\")\n"
    "rule(2,\"X\",[\"B\",\"C\"],0,\"0.5\")\n";

TEST(GoalEvaluation, ARecordedGoalIsAnsweredSilently) {
  TestConsultation t(kTwoRules);
  t.transcript();
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "No condition"), 1.0);
  inference::append(t.s, "X", 0.4);
  t.s.inference.hipoteza.add({"X"});
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "X"), 0.4);
  EXPECT_EQ(t.transcript(), "");
}

TEST(GoalEvaluation, CumulativeRulesFireAndCombine) {
  TestConsultation t(kTwoRules, "cf 0.9\ncf 0.6\ncf -0.4\n");
  EXPECT_EQ(t.consult("X"), 0.65);
  EXPECT_EQ(t.contributions(), "2:X=-0.2 1:X=0.72");
  EXPECT_EQ(t.pending("X"), "[]");
  EXPECT_FALSE(t.answers_left());
}

}  // namespace
}  // namespace qorm::backward
