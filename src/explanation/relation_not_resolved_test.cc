/*
 * Tests the explanations of relational models whose relation fails. The basic form must print the
 * opposite operator and the negated conclusion. The extended form must show the violated bound of
 * its interval, the left bound first, and repeat for the right bound when the caller's next step
 * fails. Lookups that differ from the stored model in number, conclusion or relation fail with no
 * output.
 */
#include "explanation/relation_not_resolved.h"

#include <gtest/gtest.h>

#include "explanation/test_session.h"

namespace qorm::explanation {
namespace {

TEST(RelationNotResolved, BasicModel) {
  TestSession t;
  t.s.store.model_b.add({7, "No condition", "hot", "a", ">", "b", 0, "cf_hot"});
  // ">" with 2 and 5 fails, so the opposite "<=" is shown over both the names and the values.
  ASSERT_TRUE(wyjasnienie_negatywne_model_relacyjny(t.s, 7, "hot", 2.0, ">", 5.0));
  const Lines window = {
      "The basic relational model 7 is resolved. ",
      "The model states: for  the resolved go_ahead_condition: ",
      "    No condition",
      "and the resolved relation:",
      "    a > b",
      "the conclusion: ",
      "    hot",
      "follows with CF = cf_hot",
      "For available data the relation 7",
      "    2 > 5 ",
      "is not resolved. Therefore determine the certainty factor for the negated conclusion ",
      "    nhot",
      "in the negated relation:",
      "    a <= b",
      "    2 <= 5"};
  const Dialog dialog = {
      kNegatedConclusionHeading,
      {"The basic relational model 7 is resolved.",
       "The model states:  for  the resolved go_ahead_condition", "    No condition",
       "and the resolved relation: ", "    a > b", "follows with CF = cf_hot", "    hot",
       "For available data  the relation 7", "    2 > 5", "is not resolved. Therefore determine",
       "the certainty factor for the negated conclusion ", "    nhot",
       "in the negated relation:", "    a <= b", "    2 <= 5"}};
  t.expect_written_and_shown(window, dialog);
}

TEST(RelationNotResolved, OppositeRelationsAndNegatedConclusions) {
  struct Case {
    std::string relation, conclusion, opposite, negated;
  };
  // Each case pairs an operator with its expected opposite, and a conclusion with its expected
  // negation. "nice" becomes "ice" and "n" becomes "", so a leading "n" is removed rather than
  // another one added.
  const Case cases[] = {
      {"==", "hot", "><", "nhot"},  {"><", "nice", "==", "ice"}, {"<>", "n", "==", ""},
      {"<", "cold", ">=", "ncold"}, {">=", "x", "<", "nx"},      {"<=", "x", ">", "nx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relation + " " + c.conclusion);
    TestSession t;
    t.s.store.model_b.add({7, "No condition", c.conclusion, "a", c.relation, "b", 1, "k"});
    // The values 1 and 1 satisfy "==", "<=" and ">=", yet the call still succeeds: the function
    // explains whatever it is given and does not evaluate the relation.
    ASSERT_TRUE(wyjasnienie_negatywne_model_relacyjny(t.s, 7, c.conclusion, 1, c.relation, 1));
    const Lines pane = t.pane();
    // The pane has 15 lines. Index 11 holds the negated conclusion and index 13 the opposite
    // relation over the argument names.
    ASSERT_EQ(pane.size(), 15u);
    EXPECT_EQ(pane[11], "    " + c.negated);
    EXPECT_EQ(pane[13], "    a " + c.opposite + " b");
  }
}

TEST(RelationNotResolved, BasicModelMustMatchNumberConclusionAndRelation) {
  TestSession t;
  t.s.store.model_b.add({7, "No condition", "hot", "a", ">", "b", 1, "k"});
  // Each call differs from the stored model in one respect: relation, conclusion, number, or the
  // use of the extended lookup for a basic model.
  EXPECT_FALSE(wyjasnienie_negatywne_model_relacyjny(t.s, 7, "hot", 1, "<", 2));
  EXPECT_FALSE(wyjasnienie_negatywne_model_relacyjny(t.s, 7, "nhot", 1, ">", 2));
  EXPECT_FALSE(wyjasnienie_negatywne_model_relacyjny(t.s, 8, "hot", 1, ">", 2));
  EXPECT_FALSE(wyjasnienie_negatywne_model_relacyjny_r(t.s, 7, "hot", ">", 1, 2, 3));
  EXPECT_TRUE(t.pane().empty());
  EXPECT_TRUE(t.dialogs().empty());
}

TEST(RelationNotResolved, ExtendedModel) {
  TestSession t;
  t.s.store.model_e.add({9, "dry", "mild", "<,<=", {"lo", "t", "hi"}, 1, "k"});
  // 5 < 3 fails, so the left bound "lo >= t" is the negated relation shown, even though 3 <= 4
  // holds.
  ASSERT_TRUE(wyjasnienie_negatywne_model_relacyjny_r(t.s, 9, "mild", "<,<=", 5.0, 3.0, 4.0));
  const Lines window = {
      "The extended relational model 9 is resolved. ",
      "The model states: for  the resolved go_ahead_condition",
      "    dry",
      "and the resolved relation:",
      "lo < t <= hi",
      "the conclusion: ",
      "     mild",
      "follows with CF = k",
      "For available data the relation 9",
      "    5 < 3 <= 4",
      "is not resolved. Therefore determine the certainty factor for the negated conclusion ",
      "   nmild",
      "in the negated relation:",
      "    lo >= t",
      "    5 >= 3"};
  const Dialog dialog = {
      kNegatedConclusionHeading,
      {"The extended relational model 9 is resolved.",
       "The model states:  for  the resolved go_ahead_condition", "    dry",
       "and the resolved relation: ", "    lo < t <= hi", "the conclusion: ", "    mild",
       "follows with CF = k", "For available data  the relation 9", "    5  <  3  <=  4",
       "is not resolved. Therefore determine the certainty factor for the negated conclusion",
       "    nmild", "in the negated relation:", "    lo >= t", "    5 >= 3"}};
  t.expect_written_and_shown(window, dialog);
}

// The last two report lines and the last dialog line name the violated bound.
TEST(RelationNotResolved, ExtendedModelShowsTheViolatedBoundLeftFirst) {
  struct Case {
    std::string relation;
    double v1, v2, v3;
    std::string names, values;
  };
  // Traces: "<,<=" with 1, 5, 4 keeps 1 < 5 but breaks 5 <= 4, giving "t > hi". In "<,<" with 3,
  // 2, 1 both bounds fail and the left one is shown. With 0, 9, 9.5 both bounds hold. In "<,<"
  // with 1, 2, 2 the strict right bound fails on equality.
  const Case cases[] = {
      {"<,<=", 1, 5, 4, "    t > hi", "    5 > 4"},  {"<,<", 3, 2, 1, "    lo >= t", "    3 >= 2"},
      {"<=,<", 2, 1, 5, "    lo > t", "    2 > 1"},  {"<=,<=", 0, 9, 9.5, "", ""},
      {"<,<", 1, 2, 2, "    t >= hi", "    2 >= 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relation + " " + c.values);
    TestSession t;
    t.s.store.model_e.add({9, "No condition", "mild", c.relation, {"lo", "t", "hi"}, 1, "k"});
    if (c.names.empty()) {
      // With no violated bound the call fails after the 13 report lines have already been written,
      // and no dialog is shown.
      EXPECT_FALSE(
          wyjasnienie_negatywne_model_relacyjny_r(t.s, 9, "mild", c.relation, c.v1, c.v2, c.v3));
      EXPECT_EQ(t.pane().size(), 13u);
      EXPECT_TRUE(t.dialogs().empty());
      continue;
    }
    ASSERT_TRUE(
        wyjasnienie_negatywne_model_relacyjny_r(t.s, 9, "mild", c.relation, c.v1, c.v2, c.v3));
    const Lines pane = t.pane();
    EXPECT_EQ(Lines(pane.end() - 2, pane.end()), (Lines{c.names, c.values}));
    EXPECT_EQ(t.dialogs().at(0).lines.back(), c.values);
  }
}

TEST(RelationNotResolved, NextStepFailingShowsTheRightBoundToo) {
  TestSession t;
  t.s.store.model_e.add({9, "No condition", "mild", "<,<", {"lo", "t", "hi"}, 1, "k"});
  int steps = 0;
  // The next step fails on its first run and succeeds on its second. Since 3, 2, 1 breaks both
  // bounds, the right bound is shown after the left one.
  ASSERT_TRUE(wyjasnienie_negatywne_model_relacyjny_r(t.s, 9, "mild", "<,<", 3, 2, 1,
                                                      [&] { return ++steps == 2; }));
  EXPECT_EQ(steps, 2);
  const Lines pane = t.pane();
  // 13 report lines plus two lines for each bound shown, 13 + 2 + 2 = 17.
  ASSERT_EQ(pane.size(), 17u);
  EXPECT_EQ(Lines(pane.begin() + 13, pane.end()),
            (Lines{"    lo >= t", "    3 >= 2", "    t >= hi", "    2 >= 1"}));
  const std::vector<Dialog> dialogs = t.dialogs();
  ASSERT_EQ(dialogs.size(), 2u);
  // The second dialog also has 15 lines, so the dialog is rebuilt for the right bound rather than
  // extended.
  EXPECT_EQ(dialogs[1].lines.size(), 15u);
  EXPECT_EQ(dialogs[1].lines[13], "    t >= hi");

  TestSession refused;
  refused.s.store.model_e.add({9, "No condition", "mild", "<,<", {"lo", "t", "hi"}, 1, "k"});
  // If the next step never succeeds, both bounds are shown, which gives two dialogs, and the call
  // returns false.
  EXPECT_FALSE(wyjasnienie_negatywne_model_relacyjny_r(refused.s, 9, "mild", "<,<", 3, 2, 1,
                                                       [] { return false; }));
  EXPECT_EQ(refused.dialogs().size(), 2u);
}

}  // namespace
}  // namespace qorm::explanation
