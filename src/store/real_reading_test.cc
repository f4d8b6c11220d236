// Tests of reading a real from a text: the texts that read, their values, and those that do not.
#include "store/real_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace qorm::store {
namespace {

// Most of these pass the plain-decimal shortcut by: a "+", blanks or an exponent send them to the
// full conversion, where "5E" and "5e+" drop the exponent without digits, and 1E400 and 1E-400
// leave the double range for infinity and zero.
TEST(ReadReal, ReadsNumbersWithBlanksSignFractionAndExponent) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1", 1},
      {"-1", -1},
      {"0", 0},
      {"1.0", 1},
      {"-1.000", -1},
      {"+0.5", 0.5},
      {".5", 0.5},
      {"5.", 5},
      {"5E-1", 0.5},
      {"5e-1", 0.5},
      {"  0.5", 0.5},
      {"0.5   ", 0.5},
      {" -2.5E+1 ", -25},
      {"5E", 5},
      {"5e+", 5},
      {"-.25", -0.25},
      {"007", 7},
      {"1E400", INFINITY},
      {"-1E400", -INFINITY},
      {"1E-400", 0},
  };
  for (const auto& c : cases) {
    const std::optional<double> r = read_real(c.text);
    ASSERT_TRUE(r.has_value()) << c.text;
    EXPECT_EQ(*r, c.value) << c.text;
  }
}

// NaN never equals itself, so it is checked with isnan; read_word trims no blank and the full path
// finds no digit in " inf", so a word with a blank beside it is refused.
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

// Only spaces are trimmed, so a tab is refused; "E5" and "- 5" have no digit where one must come,
// and "0x10" and "1e5e5" leave text after the number.
TEST(ReadReal, RefusesEverythingElse) {
  for (const char* text : {"", "   ", "0,5", "1,0", "high", "1/2", "0.5x", "1.2.3", "\t1", "1\t",
                           "E5", "+", "-", ".", "- 5", "0x10", "1e5e5", "a,b", "X"}) {
    EXPECT_EQ(read_real(text), std::nullopt) << '"' << text << '"';
  }
  // The NUL is no blank, so text is left after the number.
  EXPECT_EQ(read_real(std::string_view("1\0", 2)), std::nullopt);
}

// Plain decimals are read without the library's conversion: the bits must be the ones it gives,
// at the edges of that shortcut (15 and 16 digits, halfway cases, negative zero) and at random.
TEST(ReadReal, PlainDecimalsHaveTheBitsOfTheFullConversion) {
  // Texts of 16 or 17 digits, such as 9999999999999999, bypass the shortcut; "-0.0" and "-0" must
  // give negative zero, which only the bit comparison tells from 0.
  std::vector<std::string> texts = {"0.1",
                                    "0.3",
                                    "-0.0",
                                    "-0",
                                    "0.0000000000000001",
                                    "999999999999999",
                                    "9999999999999999",
                                    "0.999999999999999",
                                    "9007199254740993",
                                    "900719925474099.3",
                                    "123456789012345.",
                                    ".000000000000005",
                                    "0.10000000000000001",
                                    "1.7976931348623157"};
  std::mt19937_64 draw(14);
  for (int i = 0; i < 20000; ++i) {
    // Up to 16 digits, cut to a random length of at least 1, with the point anywhere including
    // either end, and a random sign; the fixed seed repeats the texts.
    std::string digits = std::to_string(draw() % 10'000'000'000'000'000ull);
    digits.resize(1 + draw() % digits.size());
    digits.insert(draw() % (digits.size() + 1), ".");
    texts.push_back((draw() % 2 != 0 ? "-" : "") + digits);
  }
  for (const std::string& text : texts) {
    const std::optional<double> value = read_real(text);
    ASSERT_TRUE(value.has_value()) << text;
    // Bits rather than ==, so a wrong sign of zero or a last-bit rounding difference fails.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*value),
              std::bit_cast<std::uint64_t>(std::strtod(text.c_str(), nullptr)))
        << text;
  }
}

// "-0" reads as negative zero, which == counts equal to 0.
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
