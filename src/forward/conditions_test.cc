/*
 * Tests condition evaluation in forward chaining, along with mini, the replacement of a rule's
 * contribution and the list of negated askables. Each test builds a TestSession, sometimes
 * scripted with the user's answers, then seeds resultants or askables. Tests that evaluate
 * conditions call build_agenda first, since evaluation needs the agenda's sets of askable names.
 */
#include "forward/conditions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "forward/agenda.h"
#include "forward/test_session.h"

namespace qorm::forward {
namespace {

TEST(TestujWarunki, TheSmallestCfWithoutThreshold) {
  TestSession t;
  inference::append(t.s, "a", 0.7);
  inference::append(t.s, "b", -0.2);
  inference::append(t.s, "c", 0.4);
  build_agenda(t.s);
  // The smallest of 0.7, -0.2 and 0.4 is -0.2.
  EXPECT_EQ(testuj_warunki(t.s, {"a", "b", "c"}), -0.2);
  EXPECT_EQ(testuj_warunki(t.s, {}), 1.0);
  EXPECT_EQ(testuj_warunki(t.s, {"c"}), 0.4);
}

TEST(TestujWarunki, AsksLeftToRightAndKeepsAnswersWhenALaterConditionHasNoCf) {
  TestSession t("cf 0.3");
  t.askable({"a"});
  build_agenda(t.s);
  // "a" is asked and answered 0.3; "x" has no resultant and cannot be asked, so it is waited for
  // while a's answer stays recorded.
  const ConditionsCf cf = ocena_warunkow(t.s, {"a", "x"});
  EXPECT_FALSE(cf.cf);
  EXPECT_EQ(cf.waits_for, "x");
  EXPECT_EQ(t.resultant("a"), "0.3");
  EXPECT_FALSE(t.answers_left());
}

TEST(TestujWarunki, TheNegationOfAnAskableIsAskedForItself) {
  TestSession t("cf 0.4");
  t.askable({"x"});
  build_agenda(t.s);
  // "nx" is asked under its own name; its answer 0.4 becomes x's resultant -0.4.
  EXPECT_EQ(testuj_warunki(t.s, {"nx"}), 0.4);
  EXPECT_EQ(t.resultant("x"), "-0.4");
  EXPECT_NE(t.transcript().find("dialog| Declare CF value | nx -> cf 0.4"), std::string::npos);
}

TEST(TestujWarunki, ARefusedAnswerIsAskedAgainAndABasicModelsConclusionWaits) {
  TestSession t("cf 7\ncf 0.3");
  t.askable({"a", "hot"});
  t.s.store.model_b.add({7, "No condition", "hot", "t", ">", "30", 1, "cf_hot"});
  build_agenda(t.s);
  // The conclusion of a basic model waits for the model, unasked.
  EXPECT_EQ(ocena_warunkow(t.s, {"hot"}).waits_for, "hot");
  // The scripted "cf 7" is refused, so the question is asked again and 0.3 is taken.
  EXPECT_EQ(ocena_warunkow(t.s, {"a"}).cf, 0.3);
  EXPECT_EQ(t.resultant("a"), "0.3");
}

TEST(Mini, TheSecondWhenNotAbove) {
  EXPECT_EQ(mini(0.5, 0.2), 0.2);
  EXPECT_EQ(mini(0.2, 0.5), 0.2);
  // mini(0.0, -0.0) returns -0.0, because -0.0 <= 0.0 holds.
  EXPECT_TRUE(std::signbit(mini(0.0, -0.0)));
}

TEST(AktualizacjaPrbd, ReplacesTheRulesContributionAtTheEnd) {
  TestSession t;
  aktualizacja_prbd(t.s, 1, "k", 0.5);
  aktualizacja_prbd(t.s, 2, "k", 0.3);
  aktualizacja_prbd(t.s, 1, "k", 0.2);
  // Rule 1's row is removed and re-added after rule 2's.
  EXPECT_EQ(t.contributions(), "2:k=0.3 1:k=0.2");
}

TEST(OgolnaListaZanegowanychDopytywalnych, TheDisplayListFirstInReverseOrder) {
  TestSession t;
  EXPECT_FALSE(ogolna_lista_zanegowanych_dopytywalnych(t.s));
  t.askable({"a", "nb"});
  EXPECT_EQ(ogolna_lista_zanegowanych_dopytywalnych(t.s), (facts::Strings{"b", "na"}));
  t.s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania.add({{"c"}});
  // Once the display list exists, it is used instead of the askable list.
  EXPECT_EQ(ogolna_lista_zanegowanych_dopytywalnych(t.s), (facts::Strings{"nc"}));
}

}  // namespace
}  // namespace qorm::forward
