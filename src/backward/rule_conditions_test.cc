#include "backward/rule_conditions.h"

#include <gtest/gtest.h>

#include "backward/test_consultation.h"

namespace qorm::backward {
namespace {

TEST(ConditionTest, TheMinimumCoversOnlyThisTestsConditions) {
  TestConsultation t("rule(1,\"X\",[\"A\",\"B\"],0,\"-0.5\")\n", "cf 0.9\ncf 0.8\n");
  t.s.inference.hipoteza.add({"X"});
  // Left by an earlier test of the same condition list.
  t.s.backward.cf_warunkow.add({{"A", "B"}, -0.5});
  EXPECT_EQ(testowanie_listy_warunkow(t.s, {"A", "B"}, {"A", "B"}), 0.8);
  EXPECT_EQ(t.s.backward.cf_warunkow.size(), 3u);
  usun_cf_warunkow(t.s, {"A", "B"});
  EXPECT_TRUE(t.s.backward.cf_warunkow.empty());
}

TEST(ConditionTest, FailsAtTheFirstConditionWithoutAValueAndForNoConditions) {
  TestConsultation t("rule(1,\"X\",[\"A\",\"B\"],0,\"1\")\n", "cf 0.9\n");
  t.s.inference.hipoteza.add({"X"});
  EXPECT_EQ(testowanie_listy_warunkow(t.s, {"A", "Q", "B"}, {"A", "Q", "B"}), std::nullopt);
  EXPECT_EQ(t.s.backward.cf_warunkow.size(), 1u);
  EXPECT_FALSE(t.answers_left());
  EXPECT_EQ(testowanie_listy_warunkow(t.s, {}, {}), std::nullopt);
}

TEST(ConditionTest, AConditionOfNoConditionCountsOne) {
  TestConsultation t("rule(1,\"X\",[\"A\"],0,\"1\")\n", "cf -0.3\n");
  t.s.inference.hipoteza.add({"X"});
  EXPECT_EQ(testowanie_listy_warunkow(t.s, {"No condition", "A"}, {"No condition", "A"}), -0.3);
  EXPECT_EQ(sprawdz_obecnosc(t.s, 1, "X", {"A"}), "1");
  EXPECT_EQ(sprawdz_obecnosc(t.s, 1, "X", {"B"}), std::nullopt);
}

}  // namespace
}  // namespace qorm::backward
