/*
 * Worked cases for the CF arithmetic. Each table pairs inputs with the exact double expected and
 * compares them with EXPECT_EQ, so results are fixed to the last bit. This includes the
 * 0.9999999999999999 the fold leaves where exact arithmetic would reach 1.
 */
#include "inference/combination.h"

#include <gtest/gtest.h>

namespace qorm::inference {
namespace {

TEST(Zaokraglenie, WorkedExamples) {
  const struct {
    double x, rounded;
  } cases[] = {
      {0.125, 0.13},   {-0.125, -0.12}, {0.005, 0.01},     {-0.005, 0.0},      {0.995, 1.0},
      {-0.995, -0.99}, {-0.996, -1.0},  {0.8 * 0.9, 0.72}, {0.35 * 0.5, 0.18}, {-0.45 * 0.5, -0.22},
  };
  // Cases written as products test the rounding of the product as computed, not of a decimal
  // literal.
  for (const auto& c : cases) EXPECT_EQ(zaokraglenie(c.x), c.rounded) << c.x;
}

TEST(Sumuj, WorkedExamples) {
  const struct {
    Reals list;
    double sum;
  } cases[] = {
      {{0.5, 0.5}, 0.75},
      {{0.6, 0.5, 0.2}, 0.84},
      {{-0.5, -0.5}, -0.75},
      {{-0.2, -0.3, -0.4}, -0.664},
      {{-1.0, -0.5}, -0.5},
      {{-0.5, -1.0}, -1.0},
      {{-0.5, -1.0, -0.3}, -0.3},
      {{-1.0}, -1.0},
      {{-0.3, -1.0, -1.0}, -1.0},
      {{-0.13, -1.0}, -0.9999999999999999},
      {{1.0, 0.4}, 0.9999999999999999},
      {{0.3}, 0.3},
  };
  // The case {-0.13, -1.0} shows that a trailing -1.0 is not dropped: 0.13 + (-1.13) leaves
  // -0.9999999999999999, not -1.
  for (const auto& c : cases) {
    const std::optional<double> sum = sumuj(c.list);
    ASSERT_TRUE(sum.has_value());
    EXPECT_EQ(*sum, c.sum) << ::testing::PrintToString(c.list);
  }
  // The empty list fails rather than summing to 0.
  EXPECT_FALSE(sumuj({}).has_value());
}

TEST(CumulativeResultant, WorkedExamples) {
  const struct {
    double p, n, resultant;
  } cases[] = {
      {0.84, -0.75, 0.36}, {0.7, -0.3, 0.57}, {0.9, -0.2, 0.87}, {0.0, -0.5, -0.5},
      {1.0, -0.5, 1.0},    {1.0, -1.0, 0.0},  {0.0, 0.0, 0.0},   {0.9999999999999999, -1.0, -1.0},
  };
  // The last case misses the exact -1.0 guard: M is 0.9999999999999999, and the tiny quotient
  // rounds to -1.0.
  for (const auto& c : cases)
    EXPECT_EQ(cumulative_resultant(c.p, c.n), c.resultant) << c.p << " " << c.n;
}

TEST(ListsAndSigns, ExtremesAndTests) {
  EXPECT_EQ(*maksimum({0.2, 0.7, 0.7}), 0.7);
  EXPECT_EQ(*minimum({0.2, -0.3}), -0.3);
  EXPECT_FALSE(maksimum({}).has_value());
  EXPECT_FALSE(minimum({}).has_value());

  EXPECT_TRUE(wszystkie_dodatnie({}));
  EXPECT_TRUE(wszystkie_ujemne({}));
  // A 0.0 counts as negative for wszystkie_ujemne but not as positive here.
  EXPECT_FALSE(wszystkie_dodatnie({0.3, 0.0}));
  EXPECT_TRUE(wszystkie_ujemne({0.0, -0.4}));

  EXPECT_TRUE(oba_cf_ujemne(0.0, 0.0));
  EXPECT_FALSE(oba_cf_ujemne(0.0, 0.1));
  EXPECT_FALSE(oba_cf_ujemne(-0.5, 0.1));
}

}  // namespace
}  // namespace qorm::inference
