// The exclusivity commands: what they need loaded, the pick list, the rules under test, and the
// bad input that must still end in a verdict or a message.
#include "analysis/exclusivity_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_test_base.h"

namespace qorm::analysis {
namespace {

constexpr const char* kLights = R"(rule(1,"stop",["light_red"],1,"1")
rule(12,"keep well back",["light_amber","road_icy"],1,"1")
rule(3,"go",["light_green"],1,"1")
rule(3,"go",["light_blue"],1,"1")
rule(5,"hurry",["late"],1,"1"))";
constexpr const char* kConstraints = R"(constraint(1,["light_red","light_amber","light_green"])
constraint(2,["road_dry","road_icy"]))";

bool shown(const std::string& transcript, const std::string& text) {
  return transcript.find(text) != std::string::npos;
}

TEST(ExclusivityTests, NeedAConstraintOrModelBase) {
  for (int argument : {2, 3, 4}) {
    AnalysisSession t(kLights);
    EXPECT_FALSE(analiza_bazy_wiedzy(t.s, argument));
    EXPECT_EQ(t.transcript(),
              "note| Attention! | To run an 'exclusive to one' test, the constraint base and/or "
              "model base\\ncorresponding to the loaded rule base  has to be loaded. \\nLoad the "
              "necessary constraint and/or model base\n");
    EXPECT_TRUE(t.s.analysis.opcja.empty());
  }
  AnalysisSession t(kLights);
  t.load_constraints(kConstraints);
  for (int argument : {1, 5}) EXPECT_FALSE(analiza_bazy_wiedzy(t.s, argument));
  EXPECT_EQ(t.transcript(), "");
}

TEST(ExclusivityTests, PickedItemsBecomeTheFirstFlatteningsOfTheirRules) {
  AnalysisSession t(kLights, "picks 5,3,2,4");
  t.load_constraints(kConstraints);
  ASSERT_TRUE(analiza_bazy_wiedzy(t.s, kNonExclusion));
  EXPECT_TRUE(shown(t.transcript(), "1  stop\\n12  keep well back\\n3  go\\n3  go\\n5  hurry ->"));
  const std::vector<RegulaDoTestowania> tested = t.s.analysis.regula_do_testowania.rows();
  ASSERT_EQ(tested.size(), 4u);
  EXPECT_EQ(tested[0].no, 12);
  EXPECT_EQ(tested[0].conclusion, "keep well back");
  // Both items of rule 3 give its first rule.
  EXPECT_EQ(t.s.analysis.names.texts(tested[1].conditions), (facts::Strings{"light_green"}));
  EXPECT_EQ(t.s.analysis.names.texts(tested[2].conditions), (facts::Strings{"light_green"}));
  EXPECT_EQ(tested[3].no, 5);
  // Both tables hold the one list of each rule: a long chain's flattenings are stored once.
  const std::vector<ConditionIds> assignments = t.s.analysis.regula_do_generowania_prawdy.rows();
  ASSERT_EQ(assignments.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(assignments[i], tested[i].conditions);
  EXPECT_TRUE(t.s.analysis.opcja.empty());
}

TEST(ExclusivityTests, ARunWithoutAVerdictLeavesNoOption) {
  // The dialog cancelled, and a picked rule whose flattening cannot end (its external test was
  // declined): no verdict, and the next run records its option afresh.
  AnalysisSession t(R"(rule(1,"a",["b"],1,"1")
rule(2,"b",["a"],1,"1")
rule(3,"c",["light_red"],1,"1"))",
                    "cancel\npicks 1,3\npicks 3");
  t.load_constraints(kConstraints);
  EXPECT_FALSE(analiza_bazy_wiedzy(t.s, kExclusionToOne));
  EXPECT_FALSE(analiza_bazy_wiedzy(t.s, kExclusionToOne));
  EXPECT_TRUE(shown(t.transcript(), "Rule 1 cannot be flattened"));
  EXPECT_TRUE(t.s.analysis.opcja.empty());
  EXPECT_TRUE(analiza_bazy_wiedzy(t.s, kExclusionToOne));
  EXPECT_TRUE(shown(t.transcript(), "Rule number:  3"));
}

TEST(ExclusivityTests, AModelBaseAloneWithAConditionInNoDeclaredList) {
  AnalysisSession t(kLights, "picks 1,3\npicks 1,5");
  t.load_models(R"(exclusive_models(["light_red","light_green"]))");
  EXPECT_TRUE(analiza_bazy_wiedzy(t.s, kExclusionToOne));
  EXPECT_TRUE(
      shown(t.transcript(), "conclusions exclusive to one:\npane| \npane| Rule number: 1 "));
  EXPECT_FALSE(analiza_bazy_wiedzy(t.s, kExclusionToOne));
  EXPECT_FALSE(shown(t.transcript(), "Rule number"));
}

// A base of 1,000 rules, each on a light and a condition of its own: every rule picked, none
// picked and rules that share no condition each end in a verdict.
TEST(ExclusivityTests, BadInputEndsInAVerdict) {
  const int rules = 1'000;
  std::string text;
  std::string all;
  for (int i = 1; i <= rules; ++i) {
    text += "rule(" + std::to_string(i) + ",\"c" + std::to_string(i) + "\",[\"light_" +
            std::to_string(i % 3) + "\",\"own_" + std::to_string(i) + "\"],1,\"1\")\n";
    all += (i > 1 ? "," : "") + std::to_string(i);
  }
  AnalysisSession t(text, "picks " + all + "\npicks\npicks 1,2\npicks 1,2,3");
  t.load_constraints(R"(constraint(1,["light_0","light_1","light_2"]))");
  ASSERT_TRUE(analiza_bazy_wiedzy(t.s, kExclusionToOne));
  const std::string whole = t.transcript();
  // A light chosen for the assignment makes every other rule's own condition false.
  EXPECT_TRUE(shown(whole, "The following rules have conclusions exclusive to one:"));
  EXPECT_TRUE(shown(whole, "Rule number: 1000    Conclusion:   c1000"));
  ASSERT_TRUE(analiza_bazy_wiedzy(t.s, kExclusionToNone));
  EXPECT_TRUE(shown(t.transcript(), "The following rules have no exclusive conclusions:\n"));
  ASSERT_TRUE(analiza_bazy_wiedzy(t.s, kNonExclusion));
  EXPECT_TRUE(shown(t.transcript(),
                    "The following rules have  exclusive conclusions: | "
                    "Rule number:  2    Conclusion: c2"));
  ASSERT_TRUE(analiza_bazy_wiedzy(t.s, kNonExclusion));
  EXPECT_TRUE(shown(t.transcript(),
                    "The following rules have  exclusive conclusions: | "
                    "Rule number:  3    Conclusion: c3"));
}

}  // namespace
}  // namespace qorm::analysis
