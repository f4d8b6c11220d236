// Firing and skipping of rules, the order of the cases, and the re-arming of fired rules.
#include "forward/rule_cases.h"

#include <gtest/gtest.h>

#include "forward/test_session.h"

namespace qorm::forward {
namespace {

TEST(RuleFiring, TheContributionIsTheRoundedProduct) {
  const struct {
    std::string condition_cf, rule_cf, contribution;
  } cases[] = {{"0.5", "0.25", "0.13"}, {"-0.5", "0.25", "-0.12"}, {"0.7", "1", "0.7"}};
  for (const auto& c : cases) {
    TestSession t("cf " + c.condition_cf + "\nno");
    t.askable({"a"});
    t.rule(1, "k", {"a"}, c.rule_cf);
    EXPECT_TRUE(t.run());
    EXPECT_EQ(t.contributions(), "1:k=" + c.contribution) << c.condition_cf << " " << c.rule_cf;
    // A group of one rule has that rule's contribution as its resultant.
    EXPECT_EQ(t.resultant("k"), c.contribution);
  }
}

TEST(RuleFiring, CumulativeBeforeDisjunctiveRulesBeforeGroups) {
  TestSession t("no");
  t.rule(1, "d", {}, "0.5");
  t.s.store.disjunctive_rule.add({"d"});
  t.rule(2, "k", {}, "0.4");
  t.rule(3, "m", {"k"}, "1");
  EXPECT_TRUE(t.run());
  // Rule 2, then the disjunctive rule 1, then k's group, then rule 3 (which waited for k), then
  // the cumulative group m before the disjunctive group d.
  EXPECT_EQ(t.contributions(), "2:k=0.4 1:d=0.5 3:m=0.4");
  EXPECT_EQ(t.store(), "No condition=1 nk=-0.4 k=0.4 nm=-0.4 m=0.4 nd=-0.5 d=0.5");
}

TEST(RuleFiring, OnlyTheStandardNoConditionFires) {
  TestSession t("no");
  t.rule(1, "k", {"No condition"}, "0.8");
  t.rule(2, "m", {"no condition"}, "0.8");
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.contributions(), "1:k=0.8");
  EXPECT_EQ(t.resultant("m"), "none");
}

TEST(RuleFiring, AskedOnceWhenRulesShareACondition) {
  TestSession t("cf 0.6\nno");
  t.askable({"a"});
  t.rule(1, "k", {"a"}, "1");
  t.rule(2, "m", {"a", "x"}, "1");
  t.rule(3, "x", {"a"}, "0.5");
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.contributions(), "1:k=0.6 3:x=0.3 2:m=0.3");
}

TEST(DisjunctiveRules, FiredOrSkippedByTheSignsOfBothCfs) {
  // c = -0.3 with r = 0.6 fires; c = -0.3 with r = 0 and c = 0 with r = 0 are skipped.
  TestSession t("cf -0.3\ncf 0\nno");
  t.askable({"a", "b"});
  t.s.store.disjunctive_rule.add({"d"});
  t.rule(1, "d", {"a"}, "0.0", 1);
  t.rule(2, "d", {"a"}, "0.6");
  t.rule(3, "d", {"b"}, "0");
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.contributions(), "2:d=-0.18");
  const std::vector<facts::dysjunkt> fired = t.s.inference.dysjunkt.rows();
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].condition_cf, -0.3);
  EXPECT_EQ(fired[0].contribution, -0.18);
  EXPECT_EQ(t.resultant("d"), "-0.18");
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("note| Attention! | Disjunctive rule 1 is tested. "), std::string::npos);
}

TEST(Rearming, ARuleOfADeclaredFactIsRecomputedSilentlyWhileItsGroupIsOpen) {
  TestSession t("cf 0.9\nno");
  t.s.store.fact.add({"f", "0.5"});
  t.askable({"x"});
  t.rule(1, "k", {"f"}, "1", 1);
  t.rule(2, "f", {"x"}, "1");
  t.rule(3, "k", {"z"}, "1");
  EXPECT_TRUE(t.run());
  // Rule 2's first firing takes the mark of rule 1, which then recomputes its contribution in
  // every pass (moving it to the end) but is explained once only. The declared f keeps its CF.
  EXPECT_EQ(t.contributions(), "2:f=0.9 1:k=0.5");
  EXPECT_EQ(t.resultant("f"), "0.5");
  const std::string seen = t.transcript();
  EXPECT_EQ(seen.find("Rule 1 is resolved"), seen.rfind("Rule 1 is resolved"));
}

TEST(RuleFiring, AContributionRecordedBeforeTheConsultationIsReplaced) {
  TestSession t("no");
  t.rule(1, "k", {}, "0.5");
  t.s.inference.prbd.add({1, "k", 0.9});
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.contributions(), "1:k=0.5");
}

TEST(RuleFiring, AnUnknownSemaphoreNeverCommitsButItsContributionCounts) {
  TestSession t("no");
  t.rule(1, "k", {}, "0.5", 2);
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.resultant("k"), "0.5");
  EXPECT_FALSE(t.s.inference.regula_zastosowana.first_with(1));
}

}  // namespace
}  // namespace qorm::forward
