/*
 * Tests pytaj against a scripted TestSession, where each input line answers one dialog and the
 * transcript records pane lines, notes and dialogs by prefix. The cases cover a stored answer, the
 * three question forms chosen by constraint membership, refusal with re-asking, an "end no" reply
 * and a failed recording. Each case checks the returned CF, the transcript and the store.
 */
#include "inference/questioning.h"

#include <gtest/gtest.h>

#include <cmath>

#include "inference/chaining_state.h"
#include "inference/test_session.h"

namespace qorm::inference {
namespace {

// The note for an exact member named c; the escaped \\n are the note's own line breaks as the
// transcript writes them, and the final \n ends the transcript line.
const char* kExactNote =
    "note| Attention! |  The condition:\\n      c\\n is in the exact constraint base.\\n Declare "
    "its  "
    "CF value as equal -1.0 or 1.0.\n";

TEST(Pytaj, ARecordedConditionIsAnsweredFromTheStore) {
  TestSession t;
  t.s.store.constraint.add({1, {"c", "d"}});
  append(t.s, "c", 0.4);
  // The CF appended for c is returned as it stands, with no dialog input needed.
  EXPECT_EQ(*pytaj(t.s, "c"), 0.4);
  // An empty transcript shows that nothing was asked or written.
  EXPECT_EQ(t.transcript(), "");
}

TEST(Pytaj, ExactMembersAcceptOnlyOneOrMinusOne) {
  // Every spelling that parses to exactly 1 or -1 passes, including a leading sign, trailing zeros
  // and an exponent.
  for (const char* answer : {"1", "1.0", "+1", "1e0", "-1", "-1.000"}) {
    TestSession t(std::string("cf ") + answer + "\n");
    t.s.store.constraint.add({1, {"c", "d"}});
    const std::optional<double> cf = pytaj(t.s, "c");
    ASSERT_TRUE(cf.has_value()) << answer;
    EXPECT_EQ(std::fabs(*cf), 1.0) << answer;
  }
  for (const char* answer : {"0.999", "0", "nan", "1e400"}) {
    // Each refused answer is followed by "cf -1", which answers the repeated question.
    TestSession t(std::string("cf ") + answer + "\ncf -1\n");
    t.s.store.constraint.add({1, {"c", "d"}});
    // 0.999, zero, nan and the overflowing 1e400 are all refused for an exact member.
    EXPECT_EQ(pytaj(t.s, "c"), -1.0) << answer;
    // Recording c = -1 in the exact constraint also sets its partner d to 1, and the negations nc
    // and nd to the opposite values.
    EXPECT_EQ(t.store(), "c=-1 d=1 nd=-1 nc=1") << answer;
    EXPECT_NE(t.transcript().find("note| Note | Error! Must be CF = -1  or CF = 1 !"),
              std::string::npos);
  }
}

TEST(Pytaj, TheExactQuestionAndItsReportLine) {
  TestSession t("cf +1.0\n");
  t.s.store.constraint.add({1, {"c", "d"}});
  // c is also in an uncertain base, but exact membership wins, so the exact question is asked.
  t.s.store.constraint_u.add({2, {"c", "e"}});
  EXPECT_EQ(*pytaj(t.s, "c"), 1.0);
  EXPECT_EQ(t.transcript(),
            "pane| The condition \n"
            "pane|    c\n"
            "pane| is in the exact constraint base. \n"
            "pane| Declare its  CF value as equal -1.0 or 1.0.\n" +
                std::string(kExactNote) +
                "dialog| Declare CF value | c -> cf +1.0\n"
                "pane|    CF(c) = +1.0\n"
                "pane| \n");
  // Recording c = 1 sets d to -1 and the negations to the opposite values.
  EXPECT_EQ(t.store(), "c=1 d=-1 nc=-1 nd=1");
}

TEST(Pytaj, ARefusedAnswerAsksTheSameQuestionAgain) {
  TestSession t("cf 0.5\ncf 1\n");
  t.s.store.constraint.add({1, {"c", "d"}});
  t.s.store.constraint_u.add({2, {"c", "e"}});
  // Counts the calls of `again`.
  int again = 0;
  EXPECT_EQ(pytaj(t.s, "c", [&] { ++again; }), 1.0);
  // One refusal means one call: `again` runs before the second question and never before the
  // first.
  EXPECT_EQ(again, 1);
  const std::string question =
      "pane| The condition \n"
      "pane|    c\n"
      "pane| is in the exact constraint base. \n"
      "pane| Declare its  CF value as equal -1.0 or 1.0.\n" +
      std::string(kExactNote);
  // A refusal writes the error both to the pane and as a note, and then the whole question is
  // repeated, note included.
  EXPECT_EQ(t.transcript(), question +
                                "dialog| Declare CF value | c -> cf 0.5\n"
                                "pane|      Error! Must be CF = -1  or CF = 1 !\n"
                                "note| Note | Error! Must be CF = -1  or CF = 1 !\n" +
                                question +
                                "dialog| Declare CF value | c -> cf 1\n"
                                "pane|    CF(c) = 1\n"
                                "pane| \n");
}

TEST(Pytaj, TheUncertainQuestion) {
  TestSession t("cf -0.25\n");
  t.s.store.constraint_u.add({2, {"c", "e"}});
  // Being only in an uncertain base, c accepts any value in range.
  EXPECT_EQ(*pytaj(t.s, "c"), -0.25);
  EXPECT_EQ(
      t.transcript(),
      "pane| The condition \n"
      "pane|    c\n"
      "pane| is in an uncertain constraint base.\n"
      "pane| Declare its CF value from the range [-1, 1]\n"
      "note| Attention! |  The condition:\\n      c\\n is in the uncertain constraint base.\\n "
      "Declare its CF value from the range [-1, 1]\n"
      "dialog| Declare CF value | c -> cf -0.25\n"
      "pane|    CF(c) = -0.25\n"
      "pane| \n");
  // Recording c = -0.25 gives its partner e the value 0.25, and no negation rows appear here.
  EXPECT_EQ(t.store(), "c=-0.25 e=0.25");
}

// fever is in no constraint, so the free question is asked; each case pairs a first answer with
// the note its refusal writes, or with an empty string when the answer is accepted.
TEST(Pytaj, AnyOtherCondition) {
  const struct {
    const char* answer;
    const char* refusal;
  } cases[] = {
      {".5", ""},
      {"5.", "note| Note | Error! Must be -1 <= CF <= 1 !"},
      {"0,5", "note| Answer refused | \"0,5\" is not a number."},
      {"nan", "note| Note | Error! Must be -1 <= CF <= 1 !"},
      {"-1e400", "note| Note | Error! Must be -1 <= CF <= 1 !"},
  };
  for (const auto& c : cases) {
    // The second line, "cf 0.5", is read only when the first answer is refused.
    TestSession t(std::string("cf ") + c.answer + "\ncf 0.5\n");
    EXPECT_EQ(pytaj(t.s, "fever"), 0.5) << c.answer;
    const std::string transcript = t.transcript();
    // rfind from position 0 checks that the transcript starts with the free question.
    EXPECT_EQ(transcript.rfind(
                  "pane| Declare CF for \npane|    fever\npane| from  the range [-1, 1]\n", 0),
              0u);
    // When no refusal is expected, the search is for any note at all, and it must not find one.
    const std::string note = *c.refusal ? c.refusal : "note|";
    EXPECT_EQ(transcript.find(note) != std::string::npos, *c.refusal != '\0') << c.answer;
    // An accepted first answer leaves the second scripted line unread.
    EXPECT_EQ(t.answers_left(), !*c.refusal) << c.answer;
    EXPECT_EQ(t.store(), "fever=0.5 nfever=-0.5") << c.answer;
  }
}

TEST(Pytaj, EndAnsweredNoAsksAgainAndLeavesNoEntries) {
  // "end no" gives no answer, so the question is asked again and "cf 0.2" answers it.
  TestSession t("end no\ncf 0.2\n");
  EXPECT_EQ(pytaj(t.s, "fever"), 0.2);
  EXPECT_TRUE(t.s.dialogs.dane_cf_nazwa.empty());
  EXPECT_TRUE(t.s.dialogs.dane_cf_wartosc.empty());
  EXPECT_EQ(t.store(), "fever=0.2 nfever=-0.2");
}

TEST(Pytaj, FailsWhenTheRecordingFails) {
  TestSession t("cf 0.3\n");
  // A row for nfever is present before the question is asked.
  append(t.s, "nfever", -0.3);
  EXPECT_FALSE(pytaj(t.s, "fever").has_value());
  // After the failure the store holds fever = 0.3 beside the earlier row, even though pytaj
  // returned no value.
  EXPECT_EQ(t.store(), "nfever=-0.3 fever=0.3");
}

}  // namespace
}  // namespace qorm::inference
