/*
 * Tests the preliminary explanations for a negated goal whose relational model's relation does not
 * hold. Each test stores a basic or extended model, calls the explanation with values that break
 * the relation and checks the pane lines, and where one is shown the step dialog. The pane and
 * dialog versions of the same text differ in spacing and line breaks, so both are compared in
 * full. Failures are checked by how many pane lines were written before the call stopped.
 */
#include "explanation/negated_goal_not_resolved.h"

#include <gtest/gtest.h>

#include "explanation/test_session.h"

namespace qorm::explanation {
namespace {

TEST(NegatedGoalRelationNotResolved, BasicModel) {
  TestSession t;
  t.s.store.model_b.add({3, "warm", "hot", "a", ">", "b", 0, "cf_hot"});
  // The relation 1.5 > 2 does not hold, and "nhot" is the negation of the model's conclusion
  // "hot".
  ASSERT_TRUE(wyjasnienie_wstepne_model_relacyjny_zanegowany(t.s, 3, "nhot", 1.5, ">", 2.0));
  const Lines window = {
      "The basic relational model 3 is resolved. ",
      "The model states: for  the resolved go_ahead_condition",
      "    warm",
      "and the resolved relation: ",
      "    a > b",
      "the conclusion: ",
      "     hot",
      "follows with CF = cf_hot",
      "For available data the relation 3",
      "    1.5 > 2",
      "is not resolved. Therefore determine the certainty factor for the negated conclusion ",
      "     nhot",
      "in the negated relation:",
      "    a <= b",
      "    1.5 <= 2"};
  const Dialog dialog = {
      kNegatedConclusionHeading,
      {"The basic relational model 3 is resolved.",
       "The model states:  for  the resolved go_ahead_condition", "    warm",
       "and the resolved relation:  ", "    a > b", "the conclusion: ", "    hot",
       "follows with CF = cf_hot", "For available data the relation 3", "1.5 > 2",
       "is not resolved. Therefore determine", "the certainty factor for the negated conclusion ",
       "   nhot", "in the negated relation:", "    a <= b", "    1.5 <= 2"}};
  t.expect_written_and_shown(window, dialog);
}

TEST(NegatedGoalRelationNotResolved, BasicOppositeRelations) {
  // Each relation is paired with the opposite shown in the negated relation: == with ><, and <
  // with >=.
  for (auto [relation, opposite] : {std::pair{"==", "><"}, {"><", "=="}, {"<", ">="}}) {
    SCOPED_TRACE(relation);
    TestSession t;
    t.s.store.model_b.add({3, "No condition", "hot", "a", relation, "b", 1, "k"});
    ASSERT_TRUE(wyjasnienie_wstepne_model_relacyjny_zanegowany(t.s, 3, "nhot", 1, relation, 2));
    EXPECT_EQ(t.pane()[13], std::string("    a ") + opposite + " b");
  }
}

TEST(NegatedGoalRelationNotResolved, FirstModelOfNumberAndRelationWhateverItsConclusion) {
  TestSession t;
  t.s.store.model_b.add({3, "No condition", "cold", "a", ">", "b", 1, "k"});
  t.s.store.model_b.add({3, "No condition", "hot", "a", ">", "b", 1, "k"});
  // The first model 3 with ">" concludes "cold", so "nhot" is not its negation. The call fails
  // after 11 pane lines, before any dialog.
  EXPECT_FALSE(wyjasnienie_wstepne_model_relacyjny_zanegowany(t.s, 3, "nhot", 1, ">", 2));
  const Lines pane = t.pane();
  ASSERT_EQ(pane.size(), 11u);
  EXPECT_EQ(pane[6], "     cold");
  EXPECT_TRUE(t.dialogs().empty());
  EXPECT_TRUE(t.waiting_lines().empty());
}

TEST(NegatedGoalRelationNotResolved, NoSuchModelSucceedsWithoutOutput) {
  TestSession t;
  t.s.store.model_b.add({3, "No condition", "hot", "a", ">", "b", 1, "k"});
  t.s.store.model_e.add({7, "No condition", "mild", "<,<", {"x", "y"}, 1, "k"});
  t.s.store.model_e.add({7, "No condition", "mild", "<,<", {"w", "x", "y", "z"}, 1, "k"});
  // The relation "<" does not match the ">" model, and model 4 does not exist.
  EXPECT_TRUE(wyjasnienie_wstepne_model_relacyjny_zanegowany(t.s, 3, "nhot", 1, "<", 2));
  EXPECT_TRUE(wyjasnienie_wstepne_model_relacyjny_zanegowany(t.s, 4, "nhot", 1, ">", 2));
  // The extended models 7 have two and four arguments and none has three, so nothing is written.
  EXPECT_TRUE(wyjasnienie_wstepne_model_relacyjny_r_zanegowany(t.s, 7, "nmild", "<,<", 3, 2, 1));
  EXPECT_TRUE(t.pane().empty());
  EXPECT_TRUE(t.dialogs().empty());
}

TEST(NegatedGoalRelationNotResolved, ExtendedModel) {
  TestSession t;
  t.s.store.model_e.add({7, "No condition", "mild", "<,<=", {"x", "y", "z"}, 1, "k"});
  // The lower bound 5 < 3 fails, so x >= y is the negated relation shown.
  ASSERT_TRUE(wyjasnienie_wstepne_model_relacyjny_r_zanegowany(t.s, 7, "nmild", "<,<=", 5, 3, 4));
  const Lines window = {
      "The extended relational model 7 is resolved. ",
      "The model states: for  the resolved go_ahead_condition",
      "    No condition",
      "and the resolved relation: ",
      "    x < y <= z",
      "the conclusion: ",
      "     mild",
      "follows with CF = k",
      "For available data the relation 7",
      "     5 <     3 <= 4",
      "is not resolved. Therefore determine the certainty factor for the negated conclusion ",
      "   nmild",
      "in the negated relation:",
      "    x >= y",
      "    5 >= 3"};
  const Dialog dialog = {
      kNegatedConclusionHeading,
      {"The extended relational model 7 is resolved.",
       "The model states:  for  the resolved go_ahead_condition", "    No condition",
       "and the resolved relation:", "    x < y <= z", "the conclusion: ", "    mild",
       "follows with CF = k", "For available data the relation 7", "    5  <  3  <=  4",
       "is not resolved. Therefore determine the certainty factor for the negated conclusion",
       "    nmild", "in the negated relation:", "    x >= y", "    5 >= 3"}};
  t.expect_written_and_shown(window, dialog);
}

TEST(NegatedGoalRelationNotResolved, ExtendedBoundsAndTheNextStep) {
  struct Case {
    std::string relation;
    double v1, v2, v3;
    Lines bound;
  };
  const Case cases[] = {
      {"<,<=", 1, 5, 4, {"    y > z", "    5 > 4"}},
      {"<=,<=", 5, 3, 1, {"    x > y", "    5 > 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relation);
    TestSession t;
    t.s.store.model_e.add({7, "No condition", "mild", c.relation, {"x", "y", "z"}, 1, "k"});
    ASSERT_TRUE(wyjasnienie_wstepne_model_relacyjny_r_zanegowany(t.s, 7, "nmild", c.relation, c.v1,
                                                                 c.v2, c.v3));
    const Lines pane = t.pane();
    EXPECT_EQ(Lines(pane.end() - 2, pane.end()), c.bound);
  }

  TestSession both;
  both.s.store.model_e.add({7, "No condition", "mild", "<=,<=", {"x", "y", "z"}, 1, "k"});
  // Both bounds fail here, 5 > 3 and 3 > 1. Both are written and two dialogs are shown, and the
  // call fails with a go_on that returns false.
  EXPECT_FALSE(wyjasnienie_wstepne_model_relacyjny_r_zanegowany(both.s, 7, "nmild", "<=,<=", 5, 3,
                                                                1, [] { return false; }));
  const Lines pane = both.pane();
  EXPECT_EQ(Lines(pane.begin() + 13, pane.end()),
            (Lines{"    x > y", "    5 > 3", "    y > z", "    3 > 1"}));
  EXPECT_EQ(both.dialogs().size(), 2u);
}

TEST(NegatedGoalRelationNotResolved, ExtendedFailuresAfterPartOfTheReport) {
  struct Case {
    const char* what;
    std::string goal;
    double v1, v2, v3;
    std::size_t lines;
  };
  const Case cases[] = {
      {"goal is not the negation", "hot", 5, 3, 4, 11},
      {"no bound violated", "nmild", 1, 2, 3, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSession t;
    t.s.store.model_e.add({7, "No condition", "mild", "<,<", {"x", "y", "z"}, 1, "k"});
    EXPECT_FALSE(
        wyjasnienie_wstepne_model_relacyjny_r_zanegowany(t.s, 7, c.goal, "<,<", c.v1, c.v2, c.v3));
    EXPECT_EQ(t.pane().size(), c.lines);
    EXPECT_TRUE(t.dialogs().empty());
  }
}

}  // namespace
}  // namespace qorm::explanation
