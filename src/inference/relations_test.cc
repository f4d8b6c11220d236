/*
 * Tests the relation functions with tables of cases. Basic and extended relations hold or fail by
 * exact double comparison, and unknown names always fail. Opposites and parts map as listed, and
 * violated bounds are offered left first. The helper `violated` declines every bound it is
 * offered, so all of them are seen and written down as text.
 */
#include "inference/relations.h"

#include <gtest/gtest.h>

#include <vector>

namespace qorm::inference {
namespace {

TEST(Relacja, BasicRelations) {
  const struct {
    const char* rel;
    double x, y;
    bool holds;
  } cases[] = {
      {">", 2, 1, true},
      {">", 1, 1, false},
      {"<", 1, 2, true},
      {">=", 1, 1, true},
      {"<=", 2, 1, false},
      {"==", 1, 1, true},
      {"><", 1, 2, true},
      {"<>", 1, 2, true},
      {"><", 1, 1, false},
      {"<>", 1, 1, false},
      {"==", 0.1 + 0.2, 0.3, false},
      {"=", 1, 1, false},
      {"<,<", 1, 2, false},
      {"=>", 2, 1, false},
  };
  // The failure message prints x, the relation and y, so a failing case names itself.
  for (const auto& c : cases) EXPECT_EQ(relacja(c.rel, c.x, c.y), c.holds) << c.x << c.rel << c.y;
}

TEST(Relacja, ExtendedRelations) {
  const struct {
    const char* rel;
    double x, y, z;
    bool holds;
  } cases[] = {
      {"<,<", 1, 1, 2, false}, {"<=,<", 1, 1, 2, true},  {"<,<=", 1, 2, 2, true},
      {"<,<", 1, 2, 2, false}, {"<=,<=", 1, 1, 1, true}, {"<", 1, 2, 3, false},
  };
  // "<" passed as an extended relation holds for no values.
  for (const auto& c : cases) EXPECT_EQ(relacja_r(c.rel, c.x, c.y, c.z), c.holds) << c.rel;
}

TEST(Relacja, OppositesAndParts) {
  EXPECT_EQ(*relacja_przeciwna("=="), "><");
  EXPECT_EQ(*relacja_przeciwna("<>"), "==");
  EXPECT_EQ(*relacja_przeciwna("><"), "==");
  EXPECT_EQ(*relacja_przeciwna(">"), "<=");
  EXPECT_EQ(*relacja_przeciwna("<="), ">");
  EXPECT_FALSE(relacja_przeciwna("<,<").has_value());
  EXPECT_EQ(wyznacz_parametry_relacji("<=,<")->left, "<=");
  EXPECT_EQ(wyznacz_parametry_relacji("<=,<")->right, "<");
  EXPECT_FALSE(wyznacz_parametry_relacji(">").has_value());
  EXPECT_TRUE(is_basic_relation("<>"));
  EXPECT_FALSE(is_basic_relation("<,<"));
  EXPECT_TRUE(is_extended_relation("<=,<="));
  EXPECT_FALSE(is_extended_relation("=="));
}

std::vector<std::string> violated(const std::string& rel, double v1, double v2, double v3) {
  std::vector<std::string> offered;
  relacja_przeciwna_r(rel, v1, "a", v2, "b", v3, "c", [&](const OppositeBound& b) {
    offered.push_back(b.name_a + "=" + std::to_string(int(b.value_a)) + b.op + b.name_b + "=" +
                      std::to_string(int(b.value_b)));
    // Returning false declines each bound, so when both halves fail, both are offered.
    return false;
  });
  return offered;
}

TEST(RelacjaPrzeciwnaR, OffersTheViolatedBoundsLeftFirst) {
  // For "<,<" over 3, 2, 1, both halves fail, and each is written in its opposite form ">=".
  EXPECT_EQ(violated("<,<", 3, 2, 1), (std::vector<std::string>{"a=3>=b=2", "b=2>=c=1"}));
  // Only the left half fails: 2 <= 1 is false and its opposite is ">", while 1 < 5 holds.
  EXPECT_EQ(violated("<=,<", 2, 1, 5), (std::vector<std::string>{"a=2>b=1"}));
  EXPECT_EQ(violated("<=,<=", 1, 2, 3), (std::vector<std::string>{}));
  // A basic relation name offers nothing.
  EXPECT_EQ(violated("<", 3, 2, 1), (std::vector<std::string>{}));
  // The visitor accepts the second bound, the one whose first name is b, so the call returns true.
  EXPECT_TRUE(relacja_przeciwna_r("<,<", 3, "a", 2, "b", 1, "c",
                                  [](const OppositeBound& b) { return b.name_a == "b"; }));
}

}  // namespace
}  // namespace qorm::inference
