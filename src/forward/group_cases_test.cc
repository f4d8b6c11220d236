// The resultants of complete groups: the cumulative formula, the cancelling case, and the
// disjunctive groups of one sign and of mixed signs.
#include "forward/group_cases.h"

#include <gtest/gtest.h>

#include "forward/test_session.h"

namespace qorm::forward {
namespace {

// A cumulative group whose rules have no conditions: each contributes its own CF.
std::string cumulative(const facts::Strings& rule_cfs, std::vector<std::string>* report = nullptr) {
  TestSession t("no");
  int no = 0;
  for (const std::string& cf : rule_cfs) t.rule(++no, "k", {}, cf);
  EXPECT_TRUE(t.run());
  if (report) *report = t.report_lines();
  return t.resultant("k") + " " + t.resultant("nk");
}

TEST(CumulativeGroup, Resultants) {
  const struct {
    facts::Strings contributions;
    std::string resultant;
  } cases[] = {
      {{"0.6"}, "0.6 -0.6"},
      {{"0.6", "-0.3"}, "0.43 -0.43"},
      {{"0.5", "0.5", "-0.5", "-0.5"}, "0 0"},
      {{"0", "0"}, "0 0"},
      {{"1", "-1"}, "0 0"},
      // A leading -1.0 among the negative ones is dropped; a trailing one cancels.
      {{"1", "-1", "-0.5"}, "1 -1"},
      {{"1", "-0.5", "-1"}, "0 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(cumulative(c.contributions), c.resultant);
}

TEST(CumulativeGroup, TheReportAndTheLineEndOnlyBeforeTheFormula) {
  std::vector<std::string> formula, cancelling;
  cumulative({"0.6", "-0.3"}, &formula);
  cumulative({"1", "-1"}, &cancelling);
  const std::vector<std::string> announced{"From all cumulative rules (from a single rule) for ",
                                           "    k", "follows:  "};
  ASSERT_GE(formula.size(), 5u);
  EXPECT_EQ(formula[0], "");
  EXPECT_EQ(std::vector<std::string>(formula.begin() + 1, formula.begin() + 4), announced);
  EXPECT_EQ(formula[4], "    k(0.43)");
  EXPECT_EQ(std::vector<std::string>(cancelling.begin(), cancelling.begin() + 3), announced);
  EXPECT_EQ(cancelling[3], "    k(0)");
}

TEST(CumulativeGroup, TheStepDialogAndTheFactsListedTwice) {
  TestSession t("no");
  t.s.dialogs.szczegolowosc.add(
      {"du\xBF"
       "a"});
  t.rule(1, "k", {}, "0.6");
  EXPECT_TRUE(t.run());
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("dialog| Final CF for conclusion of cumulative rules (of a single rule) | "
                      "From all cumulative rules (from a single rule) for  \\n    k\\nfollows: "
                      "\\n    k(0.6) -> ok"),
            std::string::npos);
  const std::string listed = "dialog| Following facts have been determined: |     k(0.6) -> ok";
  const std::size_t first = seen.find(listed);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(seen.find(listed, first + 1), std::string::npos);
}

// A disjunctive group of rules each with one askable condition, answered in turn.
struct Disjunctive {
  std::string answers;
  std::vector<std::pair<std::string, std::string>> rules;  // condition, rule CF
};

TEST(DisjunctiveGroup, Resultants) {
  const struct {
    Disjunctive group;
    std::string resultant, dialog_title;
  } cases[] = {
      // All condition CFs above 0: the largest contribution, negative ones too.
      {{"cf 0.5\ncf 0.9", {{"a", "-0.4"}, {"b", "-0.8"}}},
       "-0.2",
       "Final CF for conclusion of disjunctive rules "},
      // Mixed signs: a rule whose condition CF is not above 0 does not count, larger or not.
      {{"cf 0.5\ncf -0.2", {{"a", "-0.8"}, {"b", "0.5"}}},
       "-0.4",
       "Final CF for conclusion of disjunctive rules"},
  };
  for (const auto& c : cases) {
    TestSession t(c.group.answers + "\nno");
    t.askable({"a", "b"});
    t.s.store.disjunctive_rule.add({"d"});
    int no = 0;
    for (const auto& [condition, cf] : c.group.rules) t.rule(++no, "d", {condition}, cf);
    EXPECT_TRUE(t.run());
    EXPECT_EQ(t.resultant("d"), c.resultant);
    EXPECT_NE(t.transcript().find("dialog| " + c.dialog_title + " | "), std::string::npos);
  }
}

TEST(Groups, AConclusionWithAResultantIsNeverCombined) {
  TestSession t("no");
  t.s.store.fact.add({"k", "0.3"});
  t.rule(1, "k", {}, "0.9");
  t.rule(2, "nm", {}, "0.4");
  t.rule(3, "m", {}, "0.7");
  EXPECT_TRUE(t.run());
  EXPECT_EQ(t.resultant("k"), "0.3");
  // nm's group completes first and sets m too.
  EXPECT_EQ(t.resultant("m"), "-0.4");
  EXPECT_EQ(t.transcript().find("    m(0.7)"), std::string::npos);
}

}  // namespace
}  // namespace qorm::forward
