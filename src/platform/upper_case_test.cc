// Tests of the code page 1250 upper case.
#include "platform/upper_case.h"

#include <gtest/gtest.h>

namespace qorm::platform {
namespace {

TEST(AnsiUpper, MapsTheSmallLettersOfTheCodePageAndNothingElse) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"car_2", "CAR_2"},
      {"Car", "CAR"},
      {"", ""},
      {"\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},  // Polish
      {"\x9A\x9E\xE8", "\x8A\x8E\xC8"},                                                  // Czech
      {"\xF7\xFF\xDF\xB5", "\xF7\xFF\xDF\xB5"},  // no capital of their own
  };
  for (const auto& c : cases) EXPECT_EQ(ansi_upper(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace qorm::platform
