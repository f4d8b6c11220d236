/*
 * Tests the explanations for a negated goal whose relational model's relation holds. Each test
 * builds a TestSession, adds model rows to the store, calls one of the two functions and then
 * checks the report pane and the step dialogs that were shown. The expected pane and dialog texts
 * differ in spacing and wording, so each is compared on its own. A lookup that finds no model must
 * return false and leave both the pane and the dialogs empty.
 */
#include "explanation/negated_goal_resolved.h"

#include <gtest/gtest.h>

#include "explanation/test_session.h"

namespace qorm::explanation {
namespace {

TEST(NegatedGoalRelationResolved, BasicModel) {
  TestSession t;
  // Model 3 concludes "hot", so goal "nhot" is its negation; the values 5 and 2 satisfy ">".
  t.s.store.model_b.add({3, "No condition", "hot", "a", ">", "b", 0, "cf_hot"});
  ASSERT_TRUE(wyjasnienie_negatywne_model_relacyjny_zanegowany(t.s, 3, "nhot", 5.0, ">", 2.0));
  // Whole-number values are printed without decimals: 5.0 appears as "5" and 2.0 as "2".
  const Lines window = {"The basic relational model 3 is resolved. ",
                        "The model states: for  the resolved go_ahead_condition",
                        "    No condition",
                        "and the resolved relation:",
                        "    a > b",
                        "the conclusion: ",
                        "     hot",
                        "follows with CF = cf_hot",
                        "",
                        "For available data  the relation: ",
                        "    5 > 2",
                        "is  resolved. Therefore follows:",
                        "   hot",
                        "Determine the certainty factor for the conclusion!"};
  const Dialog dialog = {
      "Basic relational model explanation",
      {"The basic relational model 3 is resolved.",
       "The model states:  for  the resolved go_ahead_condition", "    No condition",
       "and the resolved relation:", "    a > b", "follows with CF = cf_hot", "    hot",
       "For available data  the relation 3", "5 > 2", "is resolved. Therefore follows:", "    hot",
       "Determine the certainty factor for the conclusion"}};
  t.expect_written_and_shown(window, dialog);
  // Once the dialog has been shown, no line is left queued for a later dialog.
  EXPECT_TRUE(t.waiting_lines().empty());
}

TEST(NegatedGoalRelationResolved, ExtendedModel) {
  TestSession t;
  // The interval relation "<=,<" is over x, y and z, and the values 1, 2.5 and 4 satisfy 1 <= 2.5
  // < 4.
  t.s.store.model_e.add({7, "dry", "mild", "<=,<", {"x", "y", "z"}, 1, "k"});
  ASSERT_TRUE(
      wyjasnienie_negatywne_model_relacyjny_r_zanegowany(t.s, 7, "nmild", "<=,<", 1, 2.5, 4));
  const Lines window = {"The extended relational model 7 is applied. ",
                        "The model states: for  the resolved go_ahead_condition",
                        "    dry",
                        "and the resolved relation:",
                        "x <= y < z",
                        "the conclusion: ",
                        "     mild",
                        "follows with CF = k",
                        "For available data  the relation: ",
                        "    1 <= 2.5 < 4",
                        "is  resolved. Therefore follows:",
                        "     mild",
                        "Determine the certainty factor for the conclusion!"};
  const Dialog dialog = {"Extended relational model explanation",
                         {"The extended relational model 7 is resolved.",
                          "The model states:  for  the resolved go_ahead_condition", "    dry",
                          "and the resolved relation:", "    x <= y < z", "follows with CF = k",
                          "    mild", "For available data  the relation 7", "  1  <=  2.5  <  4",
                          "is resolved. Therefore follows:", "    mild",
                          "Determine the certainty factor for the conclusion"}};
  t.expect_written_and_shown(window, dialog);
}

TEST(NegatedGoalRelationResolved, ModelWhoseConclusionIsTheGoalsNegation) {
  TestSession t;
  t.s.store.model_b.add({3, "No condition", "cold", "a", ">", "b", 1, "k"});
  t.s.store.model_b.add({3, "No condition", "nhot", "a", ">", "b", 1, "k"});
  t.s.store.model_b.add({3, "No condition", "hot", "a", ">", "b", 1, "k"});
  ASSERT_TRUE(wyjasnienie_negatywne_model_relacyjny_zanegowany(t.s, 3, "hot", 5, ">", 2));
  EXPECT_EQ(t.pane()[6], "     nhot");
}

TEST(NegatedGoalRelationResolved, NoSuchModelFailsWithoutOutput) {
  TestSession t;
  t.s.store.model_b.add({3, "No condition", "hot", "a", ">", "b", 1, "k"});
  t.s.store.model_e.add({7, "No condition", "mild", "<,<", {"x", "y"}, 1, "k"});
  t.s.store.model_e.add({7, "No condition", "mild", "<,<", {"w", "x", "y", "z"}, 1, "k"});
  t.s.store.model_e.add({8, "No condition", "mild", "<", {"x", "y", "z"}, 1, "k"});
  // The only basic model concludes "hot", which is goal "hot" itself and not its negation.
  EXPECT_FALSE(wyjasnienie_negatywne_model_relacyjny_zanegowany(t.s, 3, "hot", 5, ">", 2));
  // The conclusion matches, but the relation "<" differs from the stored ">".
  EXPECT_FALSE(wyjasnienie_negatywne_model_relacyjny_zanegowany(t.s, 3, "nhot", 5, "<", 2));
  // Model 7 exists only with two or four arguments.
  EXPECT_FALSE(wyjasnienie_negatywne_model_relacyjny_r_zanegowany(t.s, 7, "nmild", "<,<", 1, 2, 3));
  // Model 8 matches in number, relation, argument count and negated conclusion, but its relation
  // "<" has a single bound.
  EXPECT_FALSE(wyjasnienie_negatywne_model_relacyjny_r_zanegowany(t.s, 8, "nmild", "<", 1, 2, 3));
  EXPECT_TRUE(t.pane().empty());
  EXPECT_TRUE(t.dialogs().empty());
}

}  // namespace
}  // namespace qorm::explanation
