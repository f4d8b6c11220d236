/*
 * Tests the explanations of relational models whose relation holds. Each test stores model rows,
 * calls a function and compares the report pane with the step dialogs. A missing model must
 * succeed with no output. The returning form must give back the chosen conclusion. New lines must
 * be appended after any dialog lines and heading already queued. When the report text is missing,
 * the function must stop partway through the pane and show no dialog.
 */
#include "explanation/relation_resolved.h"

#include <gtest/gtest.h>

#include "explanation/test_session.h"

namespace qorm::explanation {
namespace {

TEST(RelationResolved, BasicModel) {
  TestSession t;
  t.s.store.model_b.add({8, "dry", "frost", "t", ">=", "limit", 0, "cf_frost"});
  // Values are printed in shortest form: 2.5 stays "2.5" and 1.0 becomes "1".
  ASSERT_TRUE(wyjasnienie_wstepne_model_relacyjny(t.s, 8, "frost", 2.5, ">=", 1.0));
  const Lines window = {"The basic relational model 8 is resolved. ",
                        "The model states: for  the resolved go_ahead_condition",
                        "    dry",
                        "and the resolved relation: ",
                        "    t >= limit",
                        "the conclusion: ",
                        "     frost",
                        "follows with CF = cf_frost",
                        "For model 8 the relation: ",
                        "    2.5 >= 1",
                        "is resolved. Therefore the conclusion ",
                        "     frost",
                        "follows.",
                        "Determine the certainty factor for the conclusion!"};
  const Dialog dialog = {"Basic relational model explanation",
                         {"The basic relational model 8 is resolved.",
                          "The model states:  for  the resolved go_ahead_condition", "    dry",
                          "and the resolved relation:   ", "    t >= limit", "the conclusion ",
                          "    frost", "follows with CF =  cf_frost", "For model 8 the relation:",
                          "2.5 >= 1", "is resolved. Therefore the conclusion ", "    frost",
                          "follows.", "Determine the certainty factor for the conclusion!"}};
  t.expect_written_and_shown(window, dialog);
  // No dialog line is left queued after the step dialog is shown.
  EXPECT_TRUE(t.waiting_lines().empty());
}

TEST(RelationResolved, ExtendedModel) {
  TestSession t;
  t.s.store.model_e.add({9, "No condition", "mild", "<=,<", {"lo", "t", "hi"}, 1, "k"});
  ASSERT_TRUE(wyjasnienie_wstepne_model_relacyjny_r(t.s, 9, "mild", "<=,<", 0.0, 5.0, 10.0));
  const Lines window = {"The extended relational model 9 is resolved. ",
                        "The model states: for  the resolved go_ahead_condition",
                        "    No condition",
                        "and the resolved relation:",
                        "    lo <= t < hi",
                        "the conclusion: ",
                        "     mild",
                        "follows with CF = k",
                        "For model 9 the relation: ",
                        "    0 <= 5 < 10",
                        "is resolved. Therefore the conclusion ",
                        "     mild",
                        "follows.",
                        "Determine the certainty factor for the conclusion!"};
  const Dialog dialog = {
      "Extended relational model explanation",
      {"The extended relational model 9 is resolved.",
       "The model states:  for  the resolved go_ahead_condition", "    No condition",
       "and the resolved relation:   ", "    lo <= t < hi", "the conclusion: ", "    mild",
       "follows with CF = k", "For model 9 the relation:", "    0  <=  5  <  10",
       "is resolved. Therefore the conclusion ", "    mild", "follows.",
       "Determine the certainty factor for the conclusion!"}};
  t.expect_written_and_shown(window, dialog);
}

TEST(RelationResolved, ReturningFormTakesTheFirstModelWithThreeArguments) {
  TestSession t;
  // The first row has only two arguments and is skipped. Of the two three-argument rows, "three"
  // comes first and is the one returned; only one dialog is shown.
  t.s.store.model_e.add({9, "No condition", "two", "<,<", {"a", "b"}, 1, "k"});
  t.s.store.model_e.add({9, "No condition", "three", "<,<", {"a", "b", "c"}, 1, "k"});
  t.s.store.model_e.add({9, "No condition", "later", "<,<", {"a", "b", "c"}, 1, "k"});
  EXPECT_EQ(wyjasnienie_wstepne_model_relacyjny_r(t.s, 9, "<,<", 1.0, 2.0, 3.0), "three");
  EXPECT_EQ(t.pane()[6], "     three");
  EXPECT_EQ(t.dialogs().size(), 1u);
}

TEST(RelationResolved, NoSuchModel) {
  TestSession t;
  t.s.store.model_b.add({8, "No condition", "frost", "t", "<", "0", 1, "k"});
  t.s.store.model_e.add({9, "No condition", "mild", "<=,<", {"lo", "t", "hi"}, 1, "k"});
  t.s.store.model_e.add({10, "No condition", "odd", "<", {"lo", "t", "hi"}, 1, "k"});
  // Relation ">" differs from the stored "<".
  EXPECT_TRUE(wyjasnienie_wstepne_model_relacyjny(t.s, 8, "frost", 1.0, ">", 0.0));
  // The conclusion "nfrost" does not equal "frost", and the relation differs too.
  EXPECT_TRUE(wyjasnienie_wstepne_model_relacyjny(t.s, 8, "nfrost", 1.0, "<", 0.0));
  // The relation is matched as given, so "<=, <" with a space does not find "<=,<".
  EXPECT_TRUE(wyjasnienie_wstepne_model_relacyjny_r(t.s, 9, "mild", "<=, <", 0, 1, 2));
  EXPECT_TRUE(wyjasnienie_wstepne_model_relacyjny_r(t.s, 9, "warm", "<=,<", 0, 1, 2));
  // Model 8 exists only as a basic model.
  EXPECT_EQ(wyjasnienie_wstepne_model_relacyjny_r(t.s, 8, "<", 0, 1, 2), std::nullopt);
  // A model is found, but its relation is no interval relation.
  EXPECT_FALSE(wyjasnienie_wstepne_model_relacyjny_r(t.s, 10, "odd", "<", 0, 1, 2));
  // The returning form gives nullopt for the single-bound model 10, where the bool form gives
  // false.
  EXPECT_EQ(wyjasnienie_wstepne_model_relacyjny_r(t.s, 10, "<", 0, 1, 2), std::nullopt);
  EXPECT_TRUE(t.pane().empty());
  EXPECT_TRUE(t.dialogs().empty());
}

TEST(RelationResolved, AppendsToLinesAndHeadingLeftWaiting) {
  TestSession t;
  t.s.store.model_b.add({8, "No condition", "frost", "t", "<", "0", 1, "k"});
  t.s.store.model_b.add({8, "No condition", "frost", "u", "<", "0", 1, "k"});
  // A dialog line and a heading are already queued before the call.
  t.s.dialogs.dane_str.add({"waiting"});
  t.s.dialogs.tytul.add({"Earlier heading"});
  ASSERT_TRUE(wyjasnienie_wstepne_model_relacyjny(t.s, 8, "frost", 1.0 / 3.0, "<", 0.0));
  const std::vector<Dialog> dialogs = t.dialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  // The earlier heading is kept, so the new lines follow "waiting" under it: 1 + 14 = 15.
  EXPECT_EQ(dialogs[0].heading, "Earlier heading");
  ASSERT_EQ(dialogs[0].lines.size(), 15u);
  EXPECT_EQ(dialogs[0].lines[0], "waiting");
  EXPECT_EQ(dialogs[0].lines[5], "    t < 0");
  // In the dialog the value line is not indented, while in the pane it is.
  EXPECT_EQ(dialogs[0].lines[10], "0.3333333333 < 0");
  EXPECT_EQ(t.pane()[9], "    0.3333333333 < 0");
}

TEST(RelationResolved, WithoutReportTextStopsBeforeTheDialogCopy) {
  TestSession t;
  t.s.store.model_b.add({8, "No condition", "frost", "t", "<", "0", 1, "k"});
  // With the report text cleared, writing stops after the first fragment.
  t.s.store.tekst_raportu.clear();
  EXPECT_FALSE(wyjasnienie_wstepne_model_relacyjny(t.s, 8, "frost", -1.0, "<", 0.0));
  // Only the opening fragment reaches the pane. Nothing is queued for a dialog and none is shown.
  EXPECT_EQ(t.pane(), Lines{"The basic relational model "});
  EXPECT_TRUE(t.waiting_lines().empty());
  EXPECT_TRUE(t.dialogs().empty());
}

}  // namespace
}  // namespace qorm::explanation
