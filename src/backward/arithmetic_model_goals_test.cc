/*
 * Drives the arithmetic-model goal through `ocena_hipotezy_cd` on consultations with scripted
 * answers. The tests check which model fixes the value, that the value is fixed only once, and
 * that a singular model whose go-ahead condition fails is removed and reported while the goal
 * fails.
 */
#include "backward/arithmetic_model_goals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backward/test_consultation.h"

namespace qorm::backward {
namespace {

using ::testing::HasSubstr;

// g is an askable condition, through the rule that needs it.
const char* const kRules = "rule(1,\"H\",[\"g\"],0,\"1\")\n";

TEST(ArithmeticModelGoals, TheFirstApplicableModelComputesTheGoalOnce) {
  // The answers give a=2 and b=3, so model 1 fixes 5 and its "1.00" reads as CF 1. Model 2 would
  // give 6 but is never applied, because the first computing model answers.
  TestConsultation t(kRules, "arg 2\narg 3\n",
                     "model_b(1,\"No condition\",\"v\",\"a\",\"+\",\"b\",1,\"1.00\")\n"
                     "model_b(2,\"No condition\",\"v\",\"a\",\"*\",\"b\",1,\"1\")\n");
  t.s.inference.hipoteza.add({"v"});
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "v"), 1.0);
  EXPECT_EQ(t.s.inference.zmienna_ustalona.first_with("v")->value, 5.0);
  EXPECT_NE(t.s.inference.model_stosowany.first_with(1), nullptr);
  EXPECT_EQ(t.s.inference.model_stosowany.first_with(2), nullptr);
  EXPECT_THAT(t.transcript(), HasSubstr("Basic arithmetical model explanation"));
  // The value is fixed and not stored as a CF: a second evaluation has no answer.
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "v"), std::nullopt);
  EXPECT_EQ(t.s.inference.wypadkowa_prbd.first_with("v"), nullptr);
}

TEST(ArithmeticModelGoals, OnlyAModelOfCfOneThatComputesIsApplied) {
  // Model 1's CF "0.9" is not 1. Model 2's "<>" is a relation, so it computes nothing.
  TestConsultation t(
      kRules, "",
      "model_b(1,\"No condition\",\"v\",\"2\",\"+\",\"3\",0,\"0.9\")\n"
      "model_b(2,\"No condition\",\"v\",\"2\",\"<>\",\"3\",0,\"cf\")\n"
      "model_lin(3,\"No condition\",\"v\",[\"1\",\"2\",\"3\"],[\"4\",\"5\"],0,\"1\")\n"
      "model_poly(4,\"No condition\",\"v\",\"2\",[\"0\",\"1\",\"3\"],[-1,0,2],0,\"1\")\n");
  t.s.inference.hipoteza.add({"v"});
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "v"), 1.0);
  EXPECT_EQ(t.s.inference.zmienna_ustalona.first_with("v")->value, 13.0);
  EXPECT_NE(t.s.inference.model_stosowany.first_with(4), nullptr);
}

TEST(ArithmeticModelGoals, AModelWithAnotherGoAheadConditionIsNotBlocked) {
  // Answering -1 fails model 1's go-ahead g, but model 2 has another go-ahead condition, so model
  // 1 is not removed. Its kind passes on, and the extended model gives max(2,7)=7.
  TestConsultation t(kRules, "cf -1\n",
                     "model_b(1,\"g\",\"v\",\"2\",\"+\",\"3\",0,\"1\")\n"
                     "model_e(2,\"No condition\",\"v\",\"max_list\",[\"2\",\"7\"],0,\"1\")\n");
  t.s.inference.hipoteza.add({"v"});
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "v"), 1.0);
  EXPECT_EQ(t.s.inference.zmienna_ustalona.first_with("v")->value, 7.0);
  EXPECT_EQ(t.s.store.model_b.size(), 1u);
}

TEST(ArithmeticModelGoals, ASingularModelWhoseGoAheadConditionFailsIsRemovedAndTheGoalFails) {
  // CF 0 fails go-ahead g, so linear model 1 is removed and the goal fails before the polynomial
  // kind is reached. That is why model_poly keeps its row.
  TestConsultation t(kRules, "cf 0\n",
                     "model_lin(1,\"g\",\"v\",[\"1\"],[\"2\"],0,\"1\")\n"
                     "model_poly(2,\"g\",\"v\",\"2\",[\"1\"],[1],0,\"1\")\n");
  t.s.inference.hipoteza.add({"v"});
  EXPECT_EQ(ocena_hipotezy_cd(t.s, "v"), std::nullopt);
  EXPECT_TRUE(t.s.store.model_lin.empty());
  EXPECT_EQ(t.s.store.model_poly.size(), 1u);
  const std::string seen = t.transcript();
  EXPECT_THAT(
      seen, HasSubstr("note| Attention - error! | The model base has a singular  model\\n   1\\n"));
  EXPECT_THAT(seen, HasSubstr("menu| grey 10171"));
}

}  // namespace
}  // namespace qorm::backward
