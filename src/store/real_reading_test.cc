// Tests of reading a real from a text: the texts that read, their values, and those that do not.
#include "store/real_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qorm::store {
namespace {

TEST(ReadReal, ReadsNumbersWithBlanksSignFractionAndExponent) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1", 1},          {"-1", -1},       {"0", 0},        {"1.0", 1},     {"-1.000", -1},
      {"+0.5", 0.5},     {".5", 0.5},      {"5.", 5},       {"5E-1", 0.5},  {"5e-1", 0.5},
      {"  0.5", 0.5},    {"0.5   ", 0.5},  {" -2.5E+1 ", -25}, {"5E", 5},     {"5e+", 5},
      {"-.25", -0.25},   {"007", 7},       {"1E400", INFINITY}, {"-1E400", -INFINITY},
      {"1E-400", 0},
  };
  for (const auto& c : cases) {
    const std::optional<double> r = read_real(c.text);
    ASSERT_TRUE(r.has_value()) << c.text;
    EXPECT_EQ(*r, c.value) << c.text;
  }
}

TEST(ReadReal, ReadsNanAndInfInAnyCaseOnlyWithoutBlanks) {
  for (const char* text : {"NAN", "nan", "NaN", "-nan", "+NaN"}) {
    const std::optional<double> r = read_real(text);
    ASSERT_TRUE(r.has_value()) << text;
    EXPECT_TRUE(std::isnan(*r)) << text;
  }
  EXPECT_EQ(read_real("INF"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(read_real("inf"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(read_real("-Inf"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(read_real(" inf"), std::nullopt);
  EXPECT_EQ(read_real("nan "), std::nullopt);
  EXPECT_EQ(read_real("infinity"), std::nullopt);
}

TEST(ReadReal, RefusesEverythingElse) {
  for (const char* text : {"", "   ", "0,5", "1,0", "high", "1/2", "0.5x", "1.2.3", "\t1",
                           "1\t", "E5", "+", "-", ".", "- 5", "0x10", "1e5e5", "a,b", "X"}) {
    EXPECT_EQ(read_real(text), std::nullopt) << '"' << text << '"';
  }
  EXPECT_EQ(read_real(std::string_view("1\0", 2)), std::nullopt);
}

TEST(ReadsAs, ComparesExactlyAndNeverMatchesNan) {
  EXPECT_TRUE(reads_as("1.00", 1));
  EXPECT_TRUE(reads_as("-0", 0));
  EXPECT_FALSE(reads_as("0.99", 1));
  EXPECT_FALSE(reads_as("1.0000000001", 1));
  EXPECT_FALSE(reads_as("NAN", std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(reads_as("X", 0));
}

}  // namespace
}  // namespace qorm::store
