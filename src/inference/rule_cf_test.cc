/*
 * Tests of wyznacz_cf and wyznacz_cf_negatywne on a TestSession, which scripts the user's answers
 * and records every line written and dialog shown. A CF text from -1 to 1 is returned with nothing
 * written or asked. Any other text, and every call of the negative form, asks until an answer
 * passes the range test.
 */
#include "inference/rule_cf.h"

#include <gtest/gtest.h>

#include "inference/test_session.h"

namespace qorm::inference {
namespace {

TEST(WyznaczCf, ANumberInRangeIsTakenAsItStands) {
  const struct {
    const char* text;
    double cf;
  } cases[] = {{"0.8", 0.8}, {"-1", -1.0}, {"1", 1.0}, {" 0.5 ", 0.5}};
  for (const auto& c : cases) {
    TestSession t;
    EXPECT_EQ(wyznacz_cf(t.s, "fever", c.text), c.cf) << c.text;
    // An empty transcript shows that an accepted text asks nothing and writes nothing.
    EXPECT_EQ(t.transcript(), "") << c.text;
  }
}

TEST(WyznaczCf, AnyOtherTextIsAskedUntilTheAnswerIsAcceptable) {
  // The script gives four answers. "2" reads as a number but fails the range test, which writes an
  // error to the pane and shows a note. "0,7" is not a number, and "cancel" gives no answer. Each
  // refusal repeats the prompt, and "0.7" is the first answer accepted.
  TestSession t("cf 2\ncf 0,7\ncancel\ncf 0.7\n");
  // 1.5 is out of range, so the user is asked. The last report line shows the rejected text and
  // the accepted answer side by side.
  EXPECT_EQ(wyznacz_cf(t.s, "fever", "1.5"), 0.7);
  EXPECT_EQ(
      t.transcript(),
      "pane| Declare a value for CF from the interval [-1,1]\n"
      "dialog| Declare CF value | fever -> cf 2\n"
      "pane|      Error! Must be -1 <= CF <= 1 !\n"
      "note| Note | Error! Must be -1 <= CF <= 1 !\n"
      "pane| Declare a value for CF from the interval [-1,1]\n"
      "dialog| Declare CF value | fever -> cf 0,7\n"
      "note| Answer refused | \"0,7\" is not a number.\\nType a number with a point before "
      "its decimals, such as 0.5 or -12.25,\\nor press End to end the program.\n"
      "pane| Declare a value for CF from the interval [-1,1]\n"
      "dialog| Declare CF value | fever -> cancel\n"
      "note| Answer refused | No answer was given for\\n   fever\\nType a number with a point "
      "before its decimals, such as 0.5 or -12.25,\\nor press End to end the program.\n"
      "pane| Declare a value for CF from the interval [-1,1]\n"
      "dialog| Declare CF value | fever -> cf 0.7\n"
      "pane|    CF(fever) = 1.5 = 0.7\n");
}

TEST(WyznaczCf, ARelationalModelsNamedCf) {
  // "strong" is not a number, so the user is asked. The answer is echoed as typed, ".9", not as
  // 0.9.
  TestSession t("cf .9\n");
  EXPECT_EQ(wyznacz_cf(t.s, "hot", "strong"), 0.9);
  EXPECT_EQ(t.report_lines().back(), "   CF(hot) = strong = .9");
}

TEST(WyznaczCfNegatywne, AlwaysAsks) {
  TestSession t("cf -0.4\n");
  // No CF text is consulted here: the prompt and the echoed answer are the only two report lines.
  EXPECT_EQ(wyznacz_cf_negatywne(t.s, "nx"), -0.4);
  EXPECT_EQ(t.report_lines(),
            (std::vector<std::string>{"Declare a value for CF from the interval [-1,1]",
                                      "   CF(nx) = -0.4"}));
}

}  // namespace
}  // namespace qorm::inference
