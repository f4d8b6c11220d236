#include "backward/group_resultants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backward/goal_index.h"
#include "backward/test_consultation.h"

namespace qorm::backward {
namespace {

using ::testing::HasSubstr;

// A complete cumulative group of X (rule 1), with the given contributions recorded for `goal`.
struct CumulativeCase {
  const char* goal;
  std::vector<double> contributions;
  const char* cf;
  const char* heading;
};

TEST(CumulativeResultant, CombinesTheGoalsOwnContributions) {
  const char* kOne = "Overall certainty factor for cumulative rules (for a single rule)";
  const char* kTwo = "Overall certainty factor for cumulative rules  (for a single rule)";
  for (const CumulativeCase& c :
       {CumulativeCase{"X", {0.8, -0.3}, "0.71", kOne}, CumulativeCase{"X", {1.0, -1.0}, "0", kTwo},
        CumulativeCase{"X", {1.0, -0.5}, "1", kOne}, CumulativeCase{"X", {0.5, -0.5}, "0", kOne},
        CumulativeCase{"X", {-0.6}, "-0.6", kOne}, CumulativeCase{"X", {0.0, 0.0}, "0", kOne},
        CumulativeCase{"nX", {-0.6, 0.2}, "-0.5", kTwo}}) {
    TestConsultation t("rule(1,\"X\",[\"A\"],0,\"1\")\n");
    t.s.inference.hipoteza.add({"X"});
    // Rule 1 has contributed: its group, built by the load, is complete.
    t.s.store.lista_numerow_regul_kumulatywnych.clear();
    t.s.store.lista_numerow_regul_kumulatywnych.add({"X", {}});
    index_bases(t.s);
    for (double x : c.contributions) t.s.inference.prbd.add_front({1, c.goal, x});
    const Outcome o = resultant_of_cumulative_group(t.s, c.goal);
    ASSERT_EQ(o.ends, Outcome::Ends::Answer) << c.goal << " " << c.cf;
    EXPECT_EQ(store::real_text(o.cf), c.cf);
    EXPECT_THAT(t.transcript(),
                HasSubstr(std::string("dialog| ") + c.heading +
                          " | From all cumulative rules "
                          "(from a single rule) for hypothesis  \\n    " +
                          c.goal + "\\nfollows: \\n    " + c.goal + "(" + c.cf + ") -> ok"));
    EXPECT_EQ(t.report_lines()[1], std::string("    ") + c.goal);
    // A second evaluation finds the resultant recorded.
    EXPECT_EQ(resultant_of_cumulative_group(t.s, c.goal).ends, Outcome::Ends::Next);
  }
}

TEST(CumulativeResultant, AppliesOnlyToACompleteCumulativeGroup) {
  TestConsultation t(
      "rule(1,\"X\",[\"A\"],0,\"1\")\nrule(2,\"D\",[\"A\"],0,\"1\")\ndisjunctive_rule(\"D\")\n");
  t.s.store.lista_numerow_regul_kumulatywnych.add({"X", {1}});
  t.s.store.lista_numerow_regul_kumulatywnych.add({"D", {}});
  index_bases(t.s);
  for (const char* goal : {"X", "nX", "D", "Z"})
    EXPECT_EQ(resultant_of_cumulative_group(t.s, goal).ends, Outcome::Ends::Next);
  EXPECT_EQ(t.report_lines(), std::vector<std::string>{});
}

// Two fired disjunctive rules of X, each with its condition CF and rule CF.
struct DisjunctiveCase {
  const char* goal;
  const char* answers;  // the condition CFs of rules 1 and 2
  const char* rules;    // their rule CFs, as two rule lines' CF texts
  double x;             // X's resultant in the end
  const char* dialog_first;
};

TEST(DisjunctiveResultant, TakesTheBestContributionOfTheRulesThatCount) {
  const char* kOneSign = "From all disjunctive rules for hypothesis: ";
  const char* kMixed = "From all disjunctive rules  for hypothesis: ";
  for (const DisjunctiveCase& c : {
           // One sign: contributions 0.45 and -0.3.
           DisjunctiveCase{"X", "cf 0.9\ncf 0.3\n", "0.5|-1", 0.45, kOneSign},
           DisjunctiveCase{"nX", "cf 0.9\ncf 0.3\n", "0.5|-1", 0.45, kOneSign},
           // Mixed: rule 1 c 0.8 gives -0.4, rule 2 c -0.5 gives -0.3, which does not count.
           DisjunctiveCase{"X", "cf 0.8\ncf -0.5\n", "-0.5|0.6", -0.4, kMixed},
           DisjunctiveCase{"nX", "cf 0.8\ncf -0.5\n", "-0.5|0.6", -0.4, kMixed},
           // A condition CF of 0 is not positive under either name.
           DisjunctiveCase{"X", "cf 0.6\ncf 0\n", "-0.5|0.8", -0.3, kMixed},
           DisjunctiveCase{"nX", "cf 0.6\ncf 0\n", "-0.5|0.8", 0.0, kOneSign},
       }) {
    const std::string rules(c.rules);
    const std::string r1 = rules.substr(0, rules.find('|'));
    const std::string r2 = rules.substr(rules.find('|') + 1);
    TestConsultation t("rule(1,\"X\",[\"A\"],0,\"" + r1 + "\")\nrule(2,\"X\",[\"B\"],0,\"" + r2 +
                           "\")\ndisjunctive_rule(\"X\")\n",
                       c.answers);
    const std::optional<double> cf = t.consult(c.goal);
    const std::string label = std::string(c.goal) + " " + c.answers;
    ASSERT_TRUE(cf.has_value()) << label;
    EXPECT_EQ(*cf, std::string(c.goal) == "X" ? c.x : 0.0 - c.x) << label;
    EXPECT_EQ(t.s.inference.wypadkowa_prbd.first_with("X")->cf, c.x) << label;
    EXPECT_THAT(t.transcript(),
                HasSubstr(std::string("dialog| Overall certainty factor for disjunctive rules | ") +
                          c.dialog_first + "\\n    " + c.goal + "\\nfollows:  \\n"))
        << label;
  }
}

// At the high level of detail: the resultant of one sign is recorded twice, with its listings
// each time; of mixed signs once.
TEST(DisjunctiveResultant, OneSignIsRecordedTwiceMixedSignsOnce) {
  for (const auto& [answers, listings] :
       {std::pair{"cf 0.9\ncf 0.3\n", 2}, std::pair{"cf 0.8\ncf -0.5\n", 1}}) {
    TestConsultation t(
        "rule(1,\"X\",[\"A\"],0,\"-0.5\")\nrule(2,\"X\",[\"B\"],0,\"0.6\")\n"
        "disjunctive_rule(\"X\")\n",
        answers);
    t.s.dialogs.szczegolowosc.add(
        {"du\xBF"
         "a"});
    t.consult("X");
    const std::string seen = t.transcript();
    std::size_t at = seen.find("dialog| Overall certainty factor for disjunctive rules");
    ASSERT_NE(at, std::string::npos);
    int shown = 0;
    while ((at = seen.find("dialog| Following facts have been determined:", at + 1)) !=
           std::string::npos)
      ++shown;
    EXPECT_EQ(shown, listings) << answers;
  }
}

TEST(DisjunctiveResultant, TheReportLinesTellTheGroupFromItsNegation) {
  struct Case {
    const char* goal;
    std::vector<std::string> lines;
  };
  for (const Case& c :
       {Case{"fever",
             {"From all disjunctive rules for ", "    fever", "follows:  ", "    fever(0.45)", ""}},
        Case{"nfever",
             {"From all disjunctive rules for hypothesis ", "    nfever",
              "follows: ", "    nfever(-0.45)", ""}}}) {
    TestConsultation t("rule(1,\"fever\",[\"A\"],0,\"0.5\")\ndisjunctive_rule(\"fever\")\n",
                       "cf 0.9\n");
    t.consult(c.goal);
    // After the question and the verification line.
    const std::vector<std::string> lines = t.report_lines();
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 11), c.lines) << c.goal;
  }
}

}  // namespace
}  // namespace qorm::backward
