// The flattening mode: "Flattening all rules" and the pick list of "Flattening a chosen rule".
#include "analysis/flattening_mode.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_test_base.h"

namespace qorm::analysis {
namespace {

// The start of each question-box record in the transcript: the box title, then " | " and the box
// text.
constexpr const char* kTitle =
    "ask| Flattened rules: Number, Conclusion, List of askable condition, Rules used for "
    "flattening | ";
// The rule base name line and the column heads, each followed by an empty pane line; RUTEST.AUB is
// the rule base name the test session holds.
constexpr const char* kHeads =
    "pane| Results of flattening rule RUTEST.AUB\npane| \n"
    "pane| Nr  Conclusion  List of askable conditions  Rules used for flattening\npane| \n";
constexpr const char* kNoMore = "note| Attention! | There are no more flattened rules!\n";

TEST(FlatteningMode, EveryVersionOfEveryRuleUntilNo) {
  // Rule 2 has two versions, through rules 3 and 4; a condition name with a double quote is
  // written escaped.
  const std::string rules = R"(rule(1,"a",["p"],1,"1")
rule(2,"b",["x","q\"r"],1,"1")
rule(3,"x",["s"],1,"1")
rule(4,"x",["t","u"],1,"1"))";
  // Five answers cover every version: one each for rules 1, 3 and 4, and two for rule 2.
  AnalysisSession all(rules, "yes\nyes\nyes\nyes\nyes");
  tryb_splaszczenia(all.s);
  const std::string shown = all.transcript();
  // In the question record the question's newlines appear escaped as \n, and the quote inside q"r
  // is escaped in the condition list of both the line and the box.
  EXPECT_EQ(shown.find(std::string(kHeads) + "pane| 1 a [\"p\"] []\n" + kTitle +
                       "1. a [\"p\"] []\\n\\nNext flattened rule? -> yes\n"
                       "pane| 2 b [\"q\\\"r\",\"s\"] [3]\n" +
                       kTitle +
                       "2. b [\"q\\\"r\",\"s\"] [3]\\n\\nNext flattened rule? -> yes\n"
                       "pane| 2 b [\"q\\\"r\",\"t\",\"u\"] [4]\n"),
            0u)
      << shown;
  // Rule 4's own version is expected to list u before t.
  EXPECT_NE(shown.find("pane| 4 x [\"u\",\"t\"] []\n"), std::string::npos);
  EXPECT_EQ(shown.substr(shown.size() - std::string(kNoMore).size()), kNoMore);
  // Only the column heads enter the report text.
  EXPECT_EQ(all.report(),
            "Nr  Conclusion  List of askable conditions  Rules used for flattening\n\n");

  // A No at the first box ends the run at once: rule 2 is never shown and the closing note never
  // comes.
  AnalysisSession declined(rules, "no");
  tryb_splaszczenia(declined.s);
  const std::string seen = declined.transcript();
  EXPECT_EQ(seen.find(kNoMore), std::string::npos);
  EXPECT_EQ(seen.find("pane| 2 "), std::string::npos);
}

TEST(FlatteningMode, NothingToFlatten) {
  // An empty rule base still writes the heads before the closing note.
  AnalysisSession empty("");
  tryb_splaszczenia(empty.s);
  EXPECT_EQ(empty.transcript(), std::string(kHeads) + kNoMore);

  AnalysisSession inconsistent(R"(rule(1,"a",["p"],1,"1"))");
  inconsistent.s.verification.sprzecznosc_1z.add({"YES"});
  tryb_splaszczenia(inconsistent.s);
  EXPECT_EQ(inconsistent.transcript(),
            "note| Attention! | Externally inconsistent rules may not be flattened!\n");
  EXPECT_EQ(tryb_splaszczenia_1(inconsistent.s), std::nullopt);

  AnalysisSession unloaded(R"(rule(1,"a",["p"],1,"1"))");
  // Without a rule base name the run gives only the closing note, before any heads.
  unloaded.s.store.nazwa_re.clear();
  tryb_splaszczenia(unloaded.s);
  EXPECT_EQ(unloaded.transcript(), kNoMore);
}

TEST(FlatteningMode, RulesOfACycleAreNamedAndPassedOver) {
  // Rules 1 and 2 each need the other's conclusion, so neither has a version and both are named,
  // while rule 3 still gets its line and the one yes.
  AnalysisSession t(R"(rule(1,"a",["b"],1,"1")
rule(2,"b",["a"],1,"1")
rule(3,"c",["p"],1,"1"))",
                    "yes");
  tryb_splaszczenia(t.s);
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("Rule 1 cannot be flattened"), std::string::npos) << seen;
  EXPECT_NE(seen.find("Rule 2 cannot be flattened"), std::string::npos) << seen;
  EXPECT_NE(seen.find("pane| 3 c [\"p\"] []\n"), std::string::npos) << seen;
  EXPECT_NE(seen.find(kNoMore), std::string::npos);
}

// The cycle is found once for all its rules: each is named in turn, none is followed around it.
TEST(FlatteningMode, EveryRuleOfALongCycleIsNamedOnce) {
  constexpr int kRules = 10'000;
  std::string rules;
  // Rule k concludes yk and needs y of (k+1) mod 10000, so all 10000 rules form a single cycle.
  for (int k = 0; k < kRules; ++k)
    rules += "rule(" + std::to_string(k + 1) + ",\"y" + std::to_string(k) + "\",[\"y" +
             std::to_string((k + 1) % kRules) + "\"],1,\"1\")\n";
  AnalysisSession t(rules);
  tryb_splaszczenia(t.s);
  const std::string seen = t.transcript();
  std::size_t at = 0;
  for (int k = 1; k <= kRules; ++k) {
    // Each search starts where the last name was found, so the names must come in base order; no
    // question box appears, since no rule flattens.
    at = seen.find("pane|  Rule " + std::to_string(k) + " cannot be flattened", at);
    ASSERT_NE(at, std::string::npos) << "rule " << k;
  }
  EXPECT_EQ(seen.find("ask| "), std::string::npos);
  EXPECT_EQ(seen.substr(seen.size() - std::string(kNoMore).size()), kNoMore);
}

TEST(FlatteningMode, PickListIsSortedByTextWithoutRepeats) {
  AnalysisSession t(R"(rule(2,"b",["p"],1,"1")
rule(10,"a",["p"],1,"1")
rule(1,"c",["p"],1,"1")
rule(2,"b",["q"],1,"1"))");
  // Rule 2 with conclusion b appears twice but gives one line, and sorting is by text, so "10  a"
  // comes before "2  b".
  EXPECT_EQ(tryb_splaszczenia_1(t.s), (facts::Strings{"1  c", "10  a", "2  b"}));
}

}  // namespace
}  // namespace qorm::analysis
