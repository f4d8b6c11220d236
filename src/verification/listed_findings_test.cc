// Bases with more findings than a report lists: the inconsistency tests of rules and models end
// with their verdict, count what they found, and their reports list the first ones in their own
// order.
#include "verification/listed_findings.h"

#include <gtest/gtest.h>

#include "verification/clearing.h"
#include "verification/external_inconsistency.h"
#include "verification/internal_inconsistency.h"
#include "verification/joint_models_rules.h"
#include "verification/model_inconsistency.h"
#include "verification/model_reports.h"
#include "verification/reports.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

// 1,000 rules inconsistent through rule 1001 come first, three inconsistent by themselves after
// them: the report lists those three first, then the first 997 of the others.
TEST(ListedFindings, InternalReportListsTheFirstInItsOrderAndSaysHowManyWereFound) {
  std::vector<TestRule> rules;
  for (int i = 1; i <= 1000; ++i) rules.push_back({i, "x" + std::to_string(i), {"y", "na"}});
  rules.push_back({1001, "y", {"a"}});
  for (int i = 1002; i <= 1004; ++i) rules.push_back({i, "z" + std::to_string(i), {"a", "na"}});
  RuleBaseSession t(rules, "yes\nno");
  EXPECT_FALSE(testuj_sprzecznosc_1w(t.s));
  const std::string count =
      " The test for internal inconsistencies found 1003 inconsistencies; the diagnostic report "
      "lists only the first 1000 of them.\n";
  EXPECT_NE(t.transcript().find("pane| " + count), std::string::npos);
  EXPECT_EQ(t.s.verification.sprzecznosc_1w.size(), 1003u);

  EXPECT_TRUE(pisz_sprzecznosc_1w(t.s));
  const std::string report = t.report();
  EXPECT_NE(report.find(count), std::string::npos) << report.substr(0, 2000);
  EXPECT_EQ(occurrences(report, "self-inconsistent"), 3u);
  EXPECT_EQ(occurrences(report, "is internally undirectly"), 997u);
  EXPECT_LT(report.find("Rule  1004 is internally"), report.find("Rule 1  is internally"));
  EXPECT_EQ(report.find("Rule 998  is internally"), std::string::npos);
}

// Each of 17 conditions is concluded by two rules from the same askable condition: 2^17
// flattenings of rule 1, each holding "a" and "na". The test stops counting at 100,000 and ends
// with its verdict, keeping only what its report lists.
TEST(ListedFindings, InternalTestStopsCountingAndEndsWithItsVerdict) {
  std::vector<TestRule> rules{{1, "k", {}}};
  for (int i = 0; i < 17; ++i) {
    const std::string p = "p" + std::to_string(i);
    rules[0].conditions.push_back(p);
    rules.push_back({2 * i + 2, p, {"a"}});
    rules.push_back({2 * i + 3, p, {"a"}});
  }
  rules[0].conditions.push_back("na");
  RuleBaseSession t(rules, "yes");
  EXPECT_FALSE(testuj_sprzecznosc_1w(t.s));
  EXPECT_NE(t.transcript().find("found at least 100000 inconsistencies; the diagnostic report "
                                "lists only the first 1000 of them."),
            std::string::npos);
  EXPECT_EQ(t.s.verification.sprzecznosc_1w.size(), kListedFindings);
  EXPECT_LE(t.s.verification.regula_splaszczona_1w.size(), kListedFindings);
  EXPECT_FALSE(t.s.verification.sprzecznosc_1_w.empty());
}

// Two rules concluding each other's condition come first, 1,001 rules inconsistent by
// themselves after them: the report lists 1,000 of these and no other.
TEST(ListedFindings, ExternalReportListsTheFirstInItsOrder) {
  std::vector<TestRule> rules{{1, "b", {"c"}}, {2, "c", {"b"}}};
  for (int i = 3; i <= 1003; ++i) {
    const std::string a = "a" + std::to_string(i);
    rules.push_back({i, a, {a}});
  }
  RuleBaseSession t(rules, "yes\nno");
  EXPECT_FALSE(testuj_sprzecznosc_1z(t.s));
  const std::string count =
      " The test for external inconsistencies found 1003 inconsistencies; the diagnostic report "
      "lists only the first 1000 of them.\n";
  EXPECT_NE(t.transcript().find("pane| " + count), std::string::npos);

  EXPECT_TRUE(pisz_sprzecznosc_1z(t.s));
  const std::string report = t.report();
  EXPECT_NE(report.find(count), std::string::npos);
  EXPECT_EQ(occurrences(report, "-self-inconsistent."), 1000u);
  EXPECT_EQ(report.find("directly"), std::string::npos);
  EXPECT_EQ(report.find("Rule 1003 is"), std::string::npos);
}

// A count is kept only while the findings are more than a report lists, and a new run of the
// test forgets the count of the last one.
TEST(ListedFindings, ACountIsKeptOnlyPastTheListAndUntilTheTestRunsAgain) {
  std::vector<TestRule> rules;
  for (int i = 1; i <= 1001; ++i) rules.push_back({i, "x" + std::to_string(i), {"a", "na"}});
  RuleBaseSession t(rules, "no");
  WorkBudget budget;
  EXPECT_TRUE(wyznacz_sprzecznosc_1w(t.s, budget));
  EXPECT_EQ(t.s.verification.counted_findings.size(), 1u);
  t.s.store.rule.remove_first();
  kasowanie_regula_splaszczona_1w(t.s);
  kasowanie_sprzecz_1w(t.s);
  EXPECT_TRUE(wyznacz_sprzecznosc_1w(t.s, budget));
  EXPECT_EQ(t.s.verification.sprzecznosc_1w.size(), 1000u);
  EXPECT_TRUE(t.s.verification.counted_findings.empty());
  t.transcript();
  EXPECT_TRUE(pisz_sprzecznosc_1w(t.s));
  EXPECT_EQ(t.report().find("diagnostic report lists only"), std::string::npos);
}

std::string basic(int no, const std::string& go_ahead, const std::string& result,
                  const std::string& a, const std::string& op, const std::string& b) {
  return "model_b(" + std::to_string(no) + ",\"" + go_ahead + "\",\"" + result + "\",\"" + a +
         "\",\"" + op + "\",\"" + b + "\",1,\"1\")\n";
}

// A cycle of 1,100 arithmetical models: one nested finding each, 1,000 of them listed.
TEST(ListedFindings, ModelBaseReportListsTheFirst) {
  std::string models;
  for (int i = 0; i < 1'100; ++i)
    models += basic(i + 1, "No condition", "x" + std::to_string(i),
                    "x" + std::to_string((i + 1) % 1'100), "+", "1");
  ModelBaseSession t({}, models, "no");
  EXPECT_FALSE(informuj_sprzecznosc_mz(t.s));
  const std::string count =
      " The test for inconsistencies found 1100 inconsistencies; the diagnostic report lists only "
      "the first 1000 of them.\n";
  EXPECT_NE(t.transcript().find("pane| " + count), std::string::npos);
  EXPECT_TRUE(pisz_sprzecznosc_mz(t.s));
  const std::string report = t.report();
  EXPECT_NE(report.find(count), std::string::npos);
  EXPECT_EQ(occurrences(report, "is the same as an argument of one of its nested models"), 1000u);
}

// 1,001 relational models go ahead on "a", which rule 1 concludes from "b", and conclude "b":
// each comes back to its go-ahead condition through any of them, a million records. The joint
// test stops counting at 100,000 and ends with its verdict.
TEST(ListedFindings, JointTestStopsCountingAndEndsWithItsVerdict) {
  std::string models;
  for (int i = 1; i <= 1'001; ++i) models += basic(i, "a", "b", "u", ">", "1");
  ModelBaseSession t({{1, "a", {"b"}}}, models, "no");
  EXPECT_FALSE(informuj_sprzecznosc_mr(t.s));
  const std::string count =
      " The test for joint inconsistencies with the rule base found at least 100000 "
      "inconsistencies; the diagnostic report lists only the first 1000 of them.\n";
  EXPECT_NE(t.transcript().find("pane| " + count), std::string::npos);
  EXPECT_EQ(t.s.verification.modele_i_reguly_sprzeczne.size(), kListedFindings);
  EXPECT_TRUE(store::holds(t.s.verification.sprzecznosc_mr, "YES"));
  EXPECT_TRUE(pisz_sprzecznosc_mr(t.s));
  EXPECT_NE(t.report().find(count), std::string::npos);
}

}  // namespace
}  // namespace qorm::verification
