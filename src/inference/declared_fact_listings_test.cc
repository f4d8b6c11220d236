/*
 * Tests of the start-of-consultation listings through a TestSession, whose report lines and
 * transcript record pane output and step dialogs. They check what a clash leaves out, that CF
 * texts appear as declared, and when the step dialog opens.
 */
#include "inference/declared_fact_listings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "inference/test_session.h"

namespace qorm::inference {
namespace {

TEST(DeclaredFactListings, AClashLeavesOutTheClashingFactAndEveryLaterOne) {
  TestSession t;
  t.s.store.constraint.add({3, {"a", "b"}});
  for (const char* name : {"p", "a", "b", "q"}) t.s.store.fact.add({name, "1"});
  t.s.store.fact.add({"r", "0.50"});
  // a and b are both declared true in exact constraint 3. After p(1) the clash note stands in
  // place of a(1), and b, q and r never appear.
  EXPECT_FALSE(przedstawienie_faktow_pierwotnych(t.s));
  const std::vector<std::string> report = t.report_lines();
  EXPECT_EQ(report.front(), "The rule base contains following facts:");
  EXPECT_EQ(report[1], "    p(1)");
  EXPECT_EQ(report[2], "Two mutually exclusive conditions:");
  for (const char* later : {"    b(1)", "    q(1)", "    r(0.50)"})
    EXPECT_EQ(std::find(report.begin(), report.end(), later), report.end()) << later;
  // After the clash no step dialog appears in the transcript at all.
  EXPECT_EQ(t.transcript().find("dialog|"), std::string::npos);
}

TEST(DeclaredFactListings, TextsAsDeclared) {
  TestSession t;
  t.s.store.fact.add({"a", "0.50"});
  EXPECT_TRUE(przedstawienie_faktow_pierwotnych(t.s));
  // The CF text 0.50 is shown as written, not reformatted as a number.
  EXPECT_EQ(t.transcript(),
            "pane| The rule base contains following facts:\n"
            "pane|     a(0.50)\n"
            "dialog| The rule base contains following facts: |     a(0.50) -> ok\n");
}

TEST(DeclaredFactListings, MFactsOpenTheirDialogEvenAfterAClash) {
  TestSession t;
  t.s.store.constraint.add({1, {"a", "b"}});
  t.s.store.m_fact.add({"a", "1"});
  t.s.store.m_fact.add({"b", "1"});
  przedstawienie_m_faktow_pierwotnych(t.s);
  const std::string transcript = t.transcript();
  // rfind at position 0 checks that the transcript begins with the blank pane line and then the
  // heading.
  EXPECT_EQ(transcript.rfind("pane| \npane| The model base contains following m_facts:\n", 0), 0u);
  // Both m_facts are left out after the clash, yet the dialog still opens with its heading and the
  // trailing blank line.
  EXPECT_NE(transcript.find("dialog| The model base contains following m_facts |    -> ok\n"),
            std::string::npos);
}

TEST(DeclaredFactListings, NothingDeclaredNothingShown) {
  TestSession t;
  EXPECT_TRUE(przedstawienie_faktow_pierwotnych(t.s));
  przedstawienie_m_faktow_pierwotnych(t.s);
  // With nothing declared, the facts listing succeeds and neither listing writes anything.
  EXPECT_EQ(t.transcript(), "");
}

}  // namespace
}  // namespace qorm::inference
