/*
 * Tests of the rule explanations on a TestSession. For a rule of semaphore 1 they check the report
 * lines and the "Rule explanation" dialog. They also check the silent answers for semaphore 0 and
 * the failures for other semaphores or unknown rules. The remaining tests cover the report and
 * note for a skipped disjunctive rule and the two condition listings.
 */
#include "inference/rule_explanation.h"

#include <gtest/gtest.h>

#include "inference/chaining_state.h"
#include "inference/test_session.h"

namespace qorm::inference {
namespace {

TEST(WyjasnienieRegula, TheWorkedExample) {
  TestSession t;
  // Rule 7 concludes fever from cough and pain, with semaphore 1 and CF text "0.8". The appended
  // CFs are what the condition listing shows after each name.
  t.s.store.rule.add({7, "fever", {"cough", "pain"}, 1, "0.8"});
  append(t.s, "cough", 0.9);
  append(t.s, "pain", 0.6);
  // This stale dialog line must not appear in the dialog, whose text has to begin with "Rule 7".
  t.s.dialogs.dane_str.add({"stale line"});
  // 0.48 is simply passed in as the contribution, and it is echoed in "fever(0.48)".
  EXPECT_TRUE(wyjasnienie_regula(t.s, 7, "fever", {"cough", "pain"}, 0.48));
  EXPECT_EQ(t.report_lines(),
            (std::vector<std::string>{"Rule  7 is resolved. The rule states:", "If",
                                      "    cough(0.9)    pain(0.6)", "then with CF = 0.8",
                                      "    fever", "It follows:", "    fever(0.48)", ""}));
  // The dialog carries the "Rule explanation" heading and is answered "ok". The escaped "\\n"
  // sequences are the line breaks between its lines.
  EXPECT_NE(t.transcript().find(
                "dialog| Rule explanation | Rule 7 is resolved. The rule states:\\nIf\\n    "
                "cough(0.9)\\n    pain(0.6)\\nthen with CF = 0.8\\n    fever\\nIt follows:\\n    "
                "fever(0.48) -> ok\n"),
            std::string::npos);
}

TEST(WyjasnienieRegula, ConditionsWithoutResultantAndOtherValues) {
  TestSession t;
  t.s.store.rule.add({3, "fever", {"x"}, 1, "-0.5"});
  // No CFs are appended for x, so the line after "If" is empty. k differs from the rule's
  // conclusion here, and a cf of 1.0 prints as "1".
  EXPECT_TRUE(wyjasnienie_regula(t.s, 3, "nfever", {"x"}, 1.0));
  EXPECT_EQ(t.report_lines(),
            (std::vector<std::string>{"Rule  3 is resolved. The rule states:", "If", "",
                                      "then with CF = -0.5", "    fever",
                                      "It follows:", "    nfever(1)", ""}));
}

TEST(WyjasnienieRegula, TheDisplaySemaphoreDecides) {
  TestSession t;
  t.s.store.rule.add({1, "fever", {}, 0, "0.5"});
  t.s.store.rule.add({2, "fever", {}, 2, "0.5"});
  EXPECT_TRUE(wyjasnienie_regula(t.s, 1, "fever", {}, 0.5));
  // Rule 1 has semaphore 0 but does not conclude nfever, so the call fails.
  EXPECT_FALSE(wyjasnienie_regula(t.s, 1, "nfever", {}, -0.5));
  // Semaphore 2 fails, and so does rule 9, which does not exist.
  EXPECT_FALSE(wyjasnienie_regula(t.s, 2, "fever", {}, 0.5));
  EXPECT_FALSE(wyjasnienie_regula(t.s, 9, "fever", {}, 0.5));
  // The skipped-rule form compares no conclusion, so semaphore 0 succeeds.
  EXPECT_TRUE(wyjasnienie_regula_dysjunktywna_pomijana(t.s, 1, -0.2));
  EXPECT_FALSE(wyjasnienie_regula_dysjunktywna_pomijana(t.s, 2, -0.2));
  EXPECT_FALSE(wyjasnienie_regula_dysjunktywna_pomijana(t.s, 9, -0.2));
  // None of these calls writes or shows anything.
  EXPECT_EQ(t.transcript(), "");
}

TEST(WyjasnienieRegulaDysjunktywnaPomijana, ReportsTheSkippedRule) {
  TestSession t;
  t.s.store.rule.add({4, "d", {"a"}, 1, "-0.3"});
  // A condition CF of 0.0 is written as "0", in the pane lines and in the "Attention!" note alike.
  EXPECT_TRUE(wyjasnienie_regula_dysjunktywna_pomijana(t.s, 4, 0.0));
  EXPECT_EQ(
      t.transcript(),
      "pane| Disjunctive rule 4 is tested. \n"
      "pane| Because its list of conditions has a negative CF equal 0,\n"
      "pane| and the rule has a negative CF equal -0.3\n"
      "pane| the rule will not be accounted for in subsequent chaining.\n"
      "pane| \n"
      "note| Attention! | Disjunctive rule 4 is tested. \\nBecause its list of conditions has a "
      "negative CF equal   0\\nand the rule has a negative CF equal   -0.3\\nthe rule will not "
      "be accounted for in subsequent chaining.\n");
}

TEST(ExclusiveConditionListings, ReportAndDialogLines) {
  TestSession t;
  pokazanie_listy_warunkow_wyklu(t.s, {"a", "b"});
  pokazanie_listy_warunkow_nieukonkretnionych(t.s, {"c"});
  // Only the first listing reaches the report. The dialog lines collect both listings, in the
  // order they were called.
  EXPECT_EQ(t.report_lines(), (std::vector<std::string>{"    a", "    b"}));
  std::vector<std::string> lines;
  t.s.dialogs.dane_str.walk([&](const facts::Str& l) { lines.push_back(l.value); });
  EXPECT_EQ(lines, (std::vector<std::string>{"    a", "    b", "    c"}));
}

}  // namespace
}  // namespace qorm::inference
