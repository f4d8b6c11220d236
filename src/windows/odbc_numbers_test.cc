// Number cells: the driver's text of a number of the column's type is shown as that number, and
// any other text as it is.
#include "windows/odbc_numbers.h"

#include <gtest/gtest.h>

namespace qorm::windows {
namespace {

using odbc::Kind;

// Each case runs through number_of_kind on its own, so the table can grow freely; for example,
// Real "0.8" passes because the nearest float's shortest text reads back as 0.8, and it shows that
// float widened, "0.8000000119", while "38 " and "0,8" fail because the whole text must be read as
// a number.
TEST(NumberOfKind, ANumberOfTheColumnsTypeIsShownAsThatNumberAndNothingElseIs) {
  const struct {
    // The column's kind picks the check: a whole-number range, a float, a double, a Numeric's
    // leading point, or none for Text.
    Kind kind;
    // The driver's text as it would arrive, blanks and commas included.
    std::string text;
    // The expected cell text; nullopt means the cell keeps the text as the database holds it, as
    // for Numeric "-.5", which does not begin with a point.
    std::optional<std::string> shown;
  } cases[] = {
      {Kind::Bit, "0", "0"},
      {Kind::Bit, "1", "1"},
      {Kind::Bit, "2", std::nullopt},
      {Kind::Bit, "0.8", std::nullopt},
      {Kind::TinyInt, "255", "255"},
      {Kind::TinyInt, "256", std::nullopt},
      {Kind::TinyInt, "-1", std::nullopt},
      {Kind::SmallInt, "-32768", "-32768"},
      {Kind::SmallInt, "32767", "32767"},
      {Kind::SmallInt, "70000", std::nullopt},
      {Kind::Integer, "-2147483648", "-2147483648"},
      {Kind::Integer, "2147483647", "2147483647"},
      {Kind::Integer, "3000000000", std::nullopt},
      {Kind::Integer, "0.8", std::nullopt},
      {Kind::Integer, "0,8", std::nullopt},
      {Kind::Integer, "38 ", std::nullopt},
      {Kind::Integer, "", std::nullopt},
      {Kind::Integer, "99999999999999999999999", std::nullopt},
      {Kind::Double, "38.5", "38.5"},
      {Kind::Double, "3000000000.0", "3000000000"},
      {Kind::Double, "1.0e+300", "1E+300"},
      {Kind::Double, "-5.0", "-5"},
      {Kind::Double, "0,8", std::nullopt},
      {Kind::Double, "inf", std::nullopt},
      {Kind::Double, "nan", std::nullopt},
      {Kind::Double, "1e400", std::nullopt},
      {Kind::Double, "0x10", std::nullopt},
      {Kind::Double, "fever", std::nullopt},
      // A float widened to a double, as a REAL column holds it.
      {Kind::Real, "0.25", "0.25"},
      {Kind::Real, "0.8", "0.8000000119"},
      {Kind::Real, "0.800000011920929", "0.8000000119"},
      {Kind::Real, "3000000001", std::nullopt},
      {Kind::Real, "1e39", std::nullopt},
      {Kind::Real, "1e-50", std::nullopt},
      {Kind::Real, "38,5", std::nullopt},
      {Kind::Text, "38", std::nullopt},
      {Kind::Numeric, "38", std::nullopt},
      {Kind::Numeric, ".5", "0.5"},
      {Kind::Numeric, ".5e3", "0.5e3"},
      {Kind::Numeric, "-.5", std::nullopt},
      {Kind::Numeric, ".", std::nullopt},
      {Kind::Numeric, "..", std::nullopt},
      {Kind::Numeric, ". ", std::nullopt},
      {Kind::Numeric, ".e1", std::nullopt},
      {Kind::Numeric, ".abc", std::nullopt},
      {Kind::Numeric, ".5e999", std::nullopt},
  };
  // The kind is streamed as its number beside the text, so a failure names the case that failed.
  for (const auto& c : cases)
    EXPECT_EQ(number_of_kind(c.text, c.kind), c.shown) << static_cast<int>(c.kind) << " " << c.text;
}

}  // namespace
}  // namespace qorm::windows
