#include "inference/group_resultant.h"

#include <gtest/gtest.h>

#include "inference/test_session.h"

namespace qorm::inference {
namespace {

void contribute(Session& s, int rule, const std::string& k, double x) {
  s.inference.prbd.add({rule, k, x});
}

void disjunct(Session& s, int rule, const std::string& k, double condition_cf, double x) {
  s.inference.prbd.add({rule, k, x});
  s.inference.dysjunkt.add({k, condition_cf, x});
}

TEST(CumulativeGroup, TotalsAndResultant) {
  const struct {
    std::vector<double> contributions;
    double p, n, resultant;
  } cases[] = {
      {{0.6, -0.5, 0.5, -0.5, 0.2}, 0.84, -0.75, 0.36},
      {{0.0}, 0.0, 0.0, 0.0},
      {{1.0, -1.0}, 1.0, -1.0, 0.0},
      {{1.0, 0.4, -1.0}, 0.9999999999999999, -1.0, -1.0},
      {{-1.0, -0.5}, 0.0, -0.5, -0.5},
      {{}, 0.0, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    TestSession t;
    contribute(t.s, 9, "other", 0.9);
    for (double x : c.contributions) contribute(t.s, 1, "k", x);
    EXPECT_EQ(dodatnie_cf(t.s, "k"), c.p);
    EXPECT_EQ(ujemne_cf(t.s, "k"), c.n);
    EXPECT_EQ(complete_cumulative_resultant(t.s, "k"), c.resultant);
  }
}

TEST(DisjunctiveGroup, SameSignsTakeTheLargestContribution) {
  TestSession t;
  disjunct(t.s, 1, "d", 0.5, 0.4);
  disjunct(t.s, 2, "d", 0.9, 0.72);
  disjunct(t.s, 3, "e", -0.9, 0.9);
  EXPECT_TRUE(jednakowe_znaki(t.s, "d"));
  EXPECT_EQ(*complete_disjunctive_resultant(t.s, "d"), 0.72);
}

TEST(DisjunctiveGroup, MixedSignsTakeTheRulesWhoseConditionsHeld) {
  TestSession t;
  disjunct(t.s, 1, "d", 0.5, 0.3);
  disjunct(t.s, 2, "d", -0.8, 0.6);  // condition CF <= 0 with a positive contribution
  EXPECT_FALSE(jednakowe_znaki(t.s, "d"));
  EXPECT_EQ(dodatnie_cf_warunkow(t.s, "d"), (Reals{0.3}));
  EXPECT_EQ(ujemne_cf_warunkow(t.s, "d"), (Reals{0.6}));
  EXPECT_EQ(*complete_disjunctive_resultant(t.s, "d"), 0.3);
}

TEST(DisjunctiveGroup, RowsArePairedByValueNotByRule) {
  TestSession t;
  disjunct(t.s, 1, "d", 0.5, 0.3);
  disjunct(t.s, 2, "d", -0.6, 0.3);
  disjunct(t.s, 3, "d", 0.0, 0.8);
  EXPECT_EQ(dodatnie_cf_warunkow(t.s, "d"), (Reals{0.3, 0.3}));
  EXPECT_EQ(*complete_disjunctive_resultant(t.s, "d"), 0.3);
}

TEST(DisjunctiveGroup, SignTestsAndEmptyGroups) {
  TestSession t;
  EXPECT_TRUE(jednakowe_znaki(t.s, "d"));
  EXPECT_FALSE(complete_disjunctive_resultant(t.s, "d").has_value());
  t.s.inference.dysjunkt.add({"d", 0.0, 0.0});
  t.s.inference.dysjunkt.add({"d", -0.4, 0.0});
  EXPECT_TRUE(jednakowe_znaki(t.s, "d"));
  t.s.inference.dysjunkt.add({"e", 0.3, 0.0});
  t.s.inference.dysjunkt.add({"e", 0.0, 0.0});
  EXPECT_FALSE(jednakowe_znaki(t.s, "e"));
}

TEST(DisjunctiveGroup, TheNegationTakesTheSmallestContribution) {
  TestSession t;
  disjunct(t.s, 1, "nd", 0.5, -0.3);
  disjunct(t.s, 2, "nd", 0.9, -0.72);
  EXPECT_EQ(*complete_disjunctive_resultant_of_negation(t.s, "nd"), -0.72);
  disjunct(t.s, 3, "nd", -0.2, -0.9);
  EXPECT_EQ(*complete_disjunctive_resultant_of_negation(t.s, "nd"), -0.9);
}

}  // namespace
}  // namespace qorm::inference
