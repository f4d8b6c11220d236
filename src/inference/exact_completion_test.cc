/*
 * Drives the completion through pamietaj, with c declared -1 on the exact constraint [c, d, e, f].
 * It feeds scripted CF answers and checks the store, the transcript and whether any answers are
 * left over. The store string lists name=CF in the order the entries were appended, so it shows
 * both which values were set and when. The last two tests call pamietaj_warunki_pozostale and
 * pamietaj_dychotomiczne directly, with no questions asked.
 */
#include "inference/exact_completion.h"

#include <gtest/gtest.h>

#include "inference/cf_store.h"
#include "inference/chaining_state.h"
#include "inference/test_session.h"

namespace qorm::inference {
namespace {

// The exact constraint [c, d, e, f] (with the uncertain base not loaded), c declared -1.
TestSession& declare_c_false(TestSession& t) {
  t.s.store.nazwa_og.add({"ECkb.AUB"});
  // Constraint number 4 holds c and the three members the completion then concerns: d, e and f.
  t.s.store.constraint.add({4, {"c", "d", "e", "f"}});
  return t;
}

TEST(ExactCompletion, AMemberDeclaredFalseAsksTheOthersUntilOneIsTrue) {
  // f answered -1 gets f=-1 and nf=1. e answered 1 ends the questions, and d, never asked, gets -1
  // alone. The report lists f, e, d, while the dialog lists the same members as d, e, f.
  TestSession t("cf -1\ncf 1\n");
  EXPECT_TRUE(pamietaj(declare_c_false(t).s, "c", -1.0));
  EXPECT_EQ(t.store(), "c=-1 f=-1 nf=1 e=1 d=-1");
  EXPECT_EQ(
      t.transcript(),
      "pane| Condition(CF): \n"
      "pane|     c(-1)\n"
      "pane| is on the list of mutually exclusive conditions of the exact constraint base.\n"
      "pane| The remaining conditions from this list are:\n"
      "pane|    f\n"
      "pane|    e\n"
      "pane|    d\n"
      "pane| Only one of them should have CF=1, the remaining ones should have CF=-1. \n"
      "pane| Declare CF values for those conditions. \n"
      "dialog| CF for mutually exclusive conditions from the exact constraint base | "
      "Condition(CF):  \\n    c(-1)\\nis on the list of mutually exactly exclusive conditions "
      "\\nof the exact constraint base.\\nThe remaining conditions from this list are:\\n    "
      "d\\n    e\\n    f\\nOnly one of them should have CF=1, the remaining ones should have "
      "CF=-1.  -> ok\n"
      "pane| For conditions from exact constraint base CF =1 or -1\n"
      "pane| \n"
      "dialog| Declare CF value | f -> cf -1\n"
      "pane|     CF(f) = -1\n"
      "pane| \n"
      "pane| For conditions from exact constraint base CF =1 or -1\n"
      "pane| \n"
      "dialog| Declare CF value | e -> cf 1\n"
      "pane|     CF(e) = 1\n"
      "pane| \n");
  // The member lists are cleared once the constraint is complete.
  EXPECT_TRUE(t.s.inference.lista_bez_warunku.empty());
}

TEST(ExactCompletion, AMemberAlreadyFalseIsShownButNeitherListedNorAsked) {
  TestSession t("cf 1\n");
  declare_c_false(t);
  // With d already at -1 it is left out of the questions; f answered 1 leaves only e to set, so d
  // is not appended again.
  append(t.s, "d", -1.0);
  EXPECT_TRUE(pamietaj(t.s, "c", -1.0));
  EXPECT_EQ(t.store(), "d=-1 c=-1 f=1 e=-1");
  const std::string transcript = t.transcript();
  // The report names only f and e, while the dialog still shows d, e and f.
  EXPECT_NE(transcript.find("pane|    f\npane|    e\npane| Only"), std::string::npos);
  EXPECT_NE(transcript.find("    d\\n    e\\n    f"), std::string::npos);
}

TEST(ExactCompletion, AnAnswerOtherThanOneOrMinusOneAsksTheSameMemberAgain) {
  // Three answers, all for f: 0.5 is echoed and then rejected, 0,5 is refused before any echo, and
  // 1 is accepted.
  TestSession t("cf 0.5\ncf 0,5\ncf 1\n");
  EXPECT_TRUE(pamietaj(declare_c_false(t).s, "c", -1.0));
  EXPECT_EQ(t.store(), "c=-1 f=1 e=-1 d=-1");
  const std::string transcript = t.transcript();
  const std::string prompt =
      "pane| For conditions from exact constraint base CF =1 or -1\npane| \n";
  // The rejection text is matched byte for byte as the check writes it.
  EXPECT_NE(
      transcript.find("dialog| Declare CF value | f -> cf 0.5\npane|     CF(f) = 0.5\npane| \n"
                      "pane| \x8Fle! Warunki z listy warunk\xF3w wzajemnie si\xEA wykluczaj\xB9"
                      "cych\n"),
      std::string::npos);
  EXPECT_NE(transcript.find("ci CF r\xF3wne 1 lub -1.\n" + prompt +
                            "dialog| Declare CF value | f -> cf 0,5\n"
                            "note| Answer refused | \"0,5\" is not a number."),
            std::string::npos);
  // Each new try is preceded by the two prompt lines.
  EXPECT_NE(transcript.find("or press End to end the program.\n" + prompt +
                            "dialog| Declare CF value | f -> cf 1\npane|     CF(f) = 1\n"),
            std::string::npos);
}

TEST(ExactCompletion, NoMemberAnsweredTrueFails) {
  // When every member is answered -1 the completion fails, and each member keeps its -1 and its
  // negation's 1.
  TestSession t("cf -1\ncf -1\ncf -1\n");
  EXPECT_FALSE(pamietaj(declare_c_false(t).s, "c", -1.0));
  EXPECT_EQ(t.store(), "c=-1 f=-1 nf=1 e=-1 ne=1 d=-1 nd=1");
}

TEST(ExactCompletion, AMemberAnsweredFalseMakesItsTwoMemberPartnerTrue) {
  TestSession t("cf -1\ncf 1\n");
  declare_c_false(t);
  // The two-member constraint [f, g] makes g true once f is answered -1, and the earlier nf=-1 is
  // replaced by nf=1 rather than kept beside it.
  t.s.store.constraint.add({5, {"f", "g"}});
  append(t.s, "nf", -1.0);
  EXPECT_TRUE(pamietaj(t.s, "c", -1.0));
  EXPECT_EQ(t.store(), "c=-1 f=-1 nf=1 g=1 e=1 d=-1");
}

TEST(ExactCompletion, AMemberSetTrueMeanwhileCountsAsAnsweredTrue) {
  // Only one answer is scripted. f answered -1 sets its partner e to 1, so e gets the prompt but
  // no question, and d gets -1.
  TestSession t("cf -1\n");
  declare_c_false(t);
  t.s.store.constraint.add({5, {"f", "e"}});
  EXPECT_TRUE(pamietaj(t.s, "c", -1.0));
  EXPECT_EQ(t.store(), "c=-1 f=-1 nf=1 e=1 d=-1");
  // No answer is left over, so e used none.
  EXPECT_FALSE(t.answers_left());
}

TEST(ExactCompletion, Modes) {
  TestSession t;
  // The list is set directly, with no constraint base and no CF for k.
  t.s.inference.lista_bez_warunku.add({{"d", "e"}});
  // A mode other than 1 or -1 fails and records nothing, not even for the list.
  EXPECT_FALSE(pamietaj_warunki_pozostale(t.s, "c", 0.5));
  append(t.s, "e", -1.0);
  EXPECT_TRUE(pamietaj_warunki_pozostale(t.s, "c", -1.0));
  // e, already at -1, is skipped and d gets -1 with nd=1; c, passed as k, is not recorded in mode
  // -1.
  EXPECT_EQ(t.store(), "e=-1 d=-1 nd=1");
}

TEST(ExactCompletion, TwoMemberPartner) {
  TestSession t;
  // [a, a] lists one condition twice, so a has no partner.
  t.s.store.constraint.add({1, {"a", "a"}});
  t.s.store.constraint.add({2, {"b", "c"}});
  // cf 1 has no consequence, c at -1 sets b, and z is in no constraint, so only b=1 reaches the
  // store.
  EXPECT_TRUE(pamietaj_dychotomiczne(t.s, "c", 1.0));
  EXPECT_TRUE(pamietaj_dychotomiczne(t.s, "c", -1.0));
  EXPECT_TRUE(pamietaj_dychotomiczne(t.s, "z", -1.0));
  EXPECT_EQ(t.store(), "b=1");
  // a matches [a, a], where both members equal a, so the call fails.
  EXPECT_FALSE(pamietaj_dychotomiczne(t.s, "a", -1.0));
}

}  // namespace
}  // namespace qorm::inference
