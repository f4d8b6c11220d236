/*
 * Checks read_number and reads_one: the forms that read as numbers and their exact values, the
 * texts refused, NAN and INF in any case, and numbers beyond the range of a double.
 */
#include "inference/number_form.h"

#include <cmath>

#include <gtest/gtest.h>

namespace qorm::inference {
namespace {

TEST(ReadNumber, AcceptsTheNumberForm) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1", 1.0},      {"1.0", 1.0},   {"+1", 1.0},     {"1e0", 1.0},     {"  -1  ", -1.0},
      {".5", 0.5},     {"5.", 5.0},    {"0.5", 0.5},    {"-.25E+1", -2.5}, {" 7 ", 7.0},
      {"2.5", 2.5},    {"1E-05", 1e-05}, {"0.1", 0.1},  {"1e-400", 0.0},
  };
  for (const auto& c : cases) {
    const std::optional<double> v = read_number(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.value) << c.text;
  }
}

TEST(ReadNumber, RefusesWhatIsNoNumber) {
  // Only spaces count as blanks, so a tab refuses. "infinity" refuses as text after INF, and
  // "1e400x" refuses though its number is out of range, since the scan still finds where that
  // number ends.
  for (const char* text : {"", " ", "0,5", "1,5", ".", "+", "e5", "1e", "1e+", "1 0", "\t1", "1\t",
                           "++1", "0x10", "strong", "1.2.3", "infinity", "na", "1e400x", "1e400-5",
                           "- 1"})
    EXPECT_FALSE(read_number(text).has_value()) << '"' << text << '"';
}

TEST(ReadNumber, NanAndInfInAnyCase) {
  EXPECT_TRUE(std::isnan(*read_number("NAN")));
  EXPECT_TRUE(std::isnan(*read_number(" -nAn ")));
  EXPECT_EQ(*read_number("inf"), INFINITY);
  EXPECT_EQ(*read_number("-Inf"), -INFINITY);
}

// Too small a number reads as 0.0 rather than failing; only too large a one becomes an infinity of
// its sign.
TEST(ReadNumber, BeyondTheRangeOfADoubleReadsAsInfinity) {
  EXPECT_EQ(*read_number("1e400"), INFINITY);
  EXPECT_EQ(*read_number("-123456e999999999999"), -INFINITY);
  EXPECT_EQ(*read_number("0.000001e-400"), 0.0);
}

TEST(ReadsOne, AnyFormOfExactlyOne) {
  EXPECT_TRUE(reads_one("1"));
  EXPECT_TRUE(reads_one(" +1.00 "));
  EXPECT_TRUE(reads_one("10e-1"));
  EXPECT_FALSE(reads_one("0.5"));
  EXPECT_FALSE(reads_one("one"));
  EXPECT_TRUE(reads_one("0.99999999999999999"));  // its nearest double is 1.0
}

}  // namespace
}  // namespace qorm::inference
