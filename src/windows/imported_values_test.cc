/*
 * Checks sprawdz_przecinek and blad_real, each case on a fresh TestSession. The comma cases first
 * put an "old" fact in dane_przecinek, to show that it is replaced by one converted fact. An empty
 * text leaves both earlier facts in place, and the note of blad_real is compared whole against the
 * transcript.
 */
#include "windows/imported_values.h"

#include <gtest/gtest.h>

#include "testing/test_session.h"

namespace qorm::windows {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

TEST(SprawdzPrzecinek, TurnsEveryCommaIntoAPointAfterTheAccumulator) {
  const struct {
    std::string text, accumulated, result;
  } cases[] = {
      {"0,75", "", "0.75"},
      {"1,2,3", "", "1.2.3"},
      {"12.5", "", "12.5"},
      {"1,5", "x", "x1.5"},
  };
  for (const auto& c : cases) {
    TestSession t;
    // Without this earlier fact, the size check could not tell a replacement from a first
    // addition.
    t.s.windows.dane_przecinek.add(facts::Str{"old"});
    sprawdz_przecinek(t.s, c.text, c.accumulated);
    ASSERT_EQ(t.s.windows.dane_przecinek.size(), 1u) << c.text;
    EXPECT_EQ(t.s.windows.dane_przecinek.first()->value, c.result) << c.text;
  }
}

TEST(SprawdzPrzecinek, AnEmptyValueLeavesTheTableAsItWas) {
  TestSession t;
  t.s.windows.dane_przecinek.add(facts::Str{"a"});
  t.s.windows.dane_przecinek.add(facts::Str{"b"});
  sprawdz_przecinek(t.s, "", "");
  EXPECT_EQ(t.s.windows.dane_przecinek.size(), 2u);
}

TEST(BladReal, NamesTheErrorCodeTheArgumentAndTheValueOutOfRange) {
  TestSession t;
  blad_real(t.s, 1030, "temperature", "1e400");
  EXPECT_EQ(t.transcript(),
            "note| Attention error! | Error: 1030\\nThe value 1e400 of the argument "
            "temperature\\nis out of the range of real numbers and has not been "
            "imported.\\n\\nCorrect the value in the external data source and import it "
            "again.\n");
}

}  // namespace
}  // namespace qorm::windows
