/*
 * Tests of the CF dialog exchange and its answer tests, run on a TestSession whose script answers
 * each dialog in turn while the transcript records what was written and asked. They check several
 * things: answers are kept as typed, and refused answers are asked again with a reason. They also
 * check which values each test accepts and which lines it writes. Finally, deklaruj_niepewny
 * stores only the condition, and usun_warunki_o_znanym_cf filters and orders members.
 */
#include "inference/cf_dialog.h"

#include <gtest/gtest.h>

#include <cmath>

#include "inference/chaining_state.h"
#include "inference/test_session.h"

namespace qorm::inference {
namespace {

TEST(AskCfUntilAccepted, ReturnsTheTextAsTypedAndLeavesNoEntries) {
  // The answer text keeps its plus sign and trailing zero, while its value reads as 1.
  TestSession t("cf +1.0\n");
  // A leftover name entry, which must be gone afterwards.
  t.s.dialogs.dane_cf_nazwa.add({"stale"});
  const TypedCf answer = ask_cf_until_accepted(
      t.s, "cough", [] {}, [](const TypedCf&) { return true; });
  EXPECT_EQ(answer.text, "+1.0");
  EXPECT_EQ(answer.value, 1.0);
  EXPECT_EQ(t.transcript(), "dialog| Declare CF value | cough -> cf +1.0\n");
  EXPECT_TRUE(t.s.dialogs.dane_cf_nazwa.empty());
  EXPECT_TRUE(t.s.dialogs.dane_cf_wartosc.empty());
}

TEST(AnswerTests, RangeAndExactValues) {
  // NaN and infinity pass none of the three tests.
  const struct {
    double v;
    bool in_range, exact;
  } cases[] = {
      {1.0, true, true},   {-1.0, true, true},   {0.999, true, false}, {0.0, true, false},
      {5.0, false, false}, {-1.5, false, false}, {NAN, false, false},  {INFINITY, false, false},
  };
  for (const auto& c : cases) {
    // A fresh session per case, so one case's refusals and cleared entries do not reach the next.
    TestSession t;
    EXPECT_EQ(testuj_cf_warunku(t.s, "x", c.v), c.in_range) << c.v;
    EXPECT_EQ(testuj_cf_warunku_1(t.s, "x", c.v), c.exact) << c.v;
    EXPECT_EQ(kontrola_cf(t.s, "x", c.v), c.exact) << c.v;
  }
}

TEST(AnswerTests, TheirMessages) {
  TestSession t;
  // This name entry shows that a refusing range test clears it.
  t.s.dialogs.dane_cf_nazwa.add({"x"});
  testuj_cf_warunku(t.s, "x", 5.0);
  EXPECT_TRUE(t.s.dialogs.dane_cf_nazwa.empty());
  testuj_cf_warunku_1(t.s, "x", 0.0);
  // kontrola_cf adds three pane lines and no note, unlike the other two tests.
  kontrola_cf(t.s, "x", 0.5);
  EXPECT_EQ(t.transcript(),
            "pane|      Error! Must be -1 <= CF <= 1 !\n"
            "note| Note | Error! Must be -1 <= CF <= 1 !\n"
            "pane|      Error! Must be CF = -1  or CF = 1 !\n"
            "note| Note | Error! Must be CF = -1  or CF = 1 !\n"
            "pane| \x8Fle! Warunki z listy warunk\xF3w wzajemnie si\xEA wykluczaj\xB9"
            "cych\n"
            "pane| z ograniczenia w bazie ogranicze\xF1 dok\xB3"
            "adnych mog\xB9 mie\xE6 wy\xB3\xB9"
            "cznie\n"
            "pane| warto\x9C"
            "ci CF r\xF3wne 1 lub -1.\n");
}

TEST(AskCfUntilAccepted, EveryAnswerThatGivesNoNumberIsAskedAgainWithAReason) {
  const struct {
    const char* script;
    const char* reason;
  } cases[] = {
      {"cf 0,9\n", "\"0,9\" is not a number."},
      {"cf abc\n", "\"abc\" is not a number."},
      {"cf\n", "Nothing was typed for\\n   x"},
      {"cancel\n", "No answer was given for\\n   x"},
      {"end no\n", "No answer was given for\\n   x"},
  };
  for (const auto& c : cases) {
    // Each bad answer is followed by 2, which the range test refuses, and 0.5, which it accepts,
    // so every case runs three exchanges.
    TestSession t(std::string(c.script) + "cf 2\ncf 0.5\n");
    int introduced = 0;
    const TypedCf answer = ask_cf_until_accepted(
        t.s, "x", [&] { ++introduced; },
        [&](const TypedCf& a) { return testuj_cf_warunku(t.s, "x", a.value); });
    EXPECT_EQ(answer.value, 0.5) << c.script;
    EXPECT_EQ(introduced, 3) << c.script;
    const std::string transcript = t.transcript();
    // The expected reason holds the backslash-n sequences exactly as the transcript records them.
    EXPECT_NE(transcript.find(std::string("note| Answer refused | ") + c.reason +
                              "\\nType a number with a point before its decimals, such as 0.5 or "
                              "-12.25,\\nor press End to end the program.\n"),
              std::string::npos)
        << c.script << transcript;
    EXPECT_NE(transcript.find("note| Note | Error! Must be -1 <= CF <= 1 !"), std::string::npos);
    EXPECT_TRUE(t.s.dialogs.dane_cf_nazwa.empty());
    EXPECT_TRUE(t.s.dialogs.dane_cf_wartosc.empty());
  }
}

TEST(DeklarujNiepewny, AsksUntilInRangeAndRecordsOnlyTheConditionItself) {
  // nan reads as a number and fails the range test just like 2, so two error lines come before the
  // accepted 0.3.
  TestSession t("cf 2\ncf nan\ncf 0.3\n");
  deklaruj_niepewny(t.s, "c");
  // No negation nc is stored.
  EXPECT_EQ(t.store(), "c=0.3");
  EXPECT_EQ(t.report_lines(),
            (std::vector<std::string>{"     Error! Must be -1 <= CF <= 1 !",
                                      "     Error! Must be -1 <= CF <= 1 !", "CF(c) = 0.3"}));
  EXPECT_FALSE(t.answers_left());
}

TEST(UsunWarunkiOZnanymCf, UnknownMembersOnceInReverseOrder) {
  TestSession t;
  EXPECT_EQ(usun_warunki_o_znanym_cf(t.s, {}), facts::Strings{});
  // The duplicate a counts once, and reversing a, b gives b, a.
  EXPECT_EQ(usun_warunki_o_znanym_cf(t.s, {"a", "b", "a"}), (facts::Strings{"b", "a"}));
  append(t.s, "b", 0.1);
  EXPECT_EQ(usun_warunki_o_znanym_cf(t.s, {"a", "b", "c", "d"}), (facts::Strings{"d", "c", "a"}));
  append(t.s, "a", 0.1);
  EXPECT_EQ(usun_warunki_o_znanym_cf(t.s, {"a", "b"}), facts::Strings{});
}

}  // namespace
}  // namespace qorm::inference
