#include "inference/go_ahead.h"

#include <gtest/gtest.h>

#include "inference/chaining_state.h"
#include "inference/model_blocking.h"
#include "inference/test_session.h"
#include "ui/ids.h"

namespace qorm::inference {
namespace {

facts::model_b basic(int no, const std::string& go_ahead, const std::string& result) {
  return {no, go_ahead, result, "a", "+", "b", 1, "1"};
}

TEST(Sprawdz, NoConditionHoldsWithoutLooking) {
  TestSession t;
  append(t.s, "No condition", -1.0);
  EXPECT_TRUE(sprawdz(t.s, "No condition"));
}

TEST(Sprawdz, ARecordedCfMustBeAboveZero) {
  TestSession t;
  append(t.s, "g", 0.0);
  append(t.s, "h", 0.01);
  EXPECT_FALSE(sprawdz(t.s, "g"));
  EXPECT_TRUE(sprawdz(t.s, "h"));
}

TEST(Sprawdz, AnAskableConditionIsAskedOnce) {
  TestSession t("cf -0.5\n");
  t.s.store.lista_warunkow_i_argumentow_dopytywalnych.add({{"g", "x"}});
  EXPECT_FALSE(sprawdz(t.s, "g"));
  EXPECT_FALSE(sprawdz(t.s, "g"));
  EXPECT_EQ(t.store(), "g=-0.5 ng=0.5");
}

TEST(Sprawdz, ARefusedAnswerIsAskedAgain) {
  TestSession t("cf 2\ncf 0.4\n");
  t.s.store.lista_warunkow_i_argumentow_dopytywalnych.add({{"g"}});
  t.s.store.constraint_u.add({1, {"g", "h"}});
  EXPECT_TRUE(sprawdz(t.s, "g"));
  EXPECT_FALSE(t.answers_left());
  EXPECT_EQ(t.store(), "g=0.4 h=-0.4");
}

TEST(Sprawdz, InBackwardChainingADerivedConditionIsEvaluated) {
  TestSession t;
  std::vector<std::string> evaluated;
  t.s.hooks.ocena_hipotezy_cd = [&](const std::string& goal) -> std::optional<double> {
    evaluated.push_back(goal);
    append(t.s, goal, goal == "good" ? 0.6 : -0.2);
    return resultant(t.s, goal);
  };
  EXPECT_FALSE(sprawdz(t.s, "good"));  // no hypothesis: a forward consultation
  t.s.inference.hipoteza.add({"h"});
  EXPECT_TRUE(sprawdz(t.s, "good"));
  EXPECT_FALSE(sprawdz(t.s, "bad"));
  EXPECT_FALSE(sprawdz(t.s, "bad"));
  EXPECT_EQ(evaluated, (std::vector<std::string>{"good", "bad"}));
}

TEST(Sprawdz, ANegatedConditionIsNeverAsked) {
  TestSession t;
  t.s.store.lista_warunkow_i_argumentow_dopytywalnych.add({{"g"}});
  EXPECT_FALSE(sprawdz(t.s, "ng"));
  append(t.s, "ng", 0.3);
  EXPECT_TRUE(sprawdz(t.s, "ng"));
  EXPECT_EQ(t.transcript(), "");
}

// A judgement that only looked up a recorded CF, or found none to look up, did nothing that a
// later one could find otherwise; asking and chaining backward did.
TEST(JudgeGoAhead, ActsOnlyByAskingOrChainingBackward) {
  TestSession t("cf -0.5\n");
  t.s.store.lista_warunkow_i_argumentow_dopytywalnych.add({{"asked"}});
  append(t.s, "recorded", 0.5);
  t.s.hooks.ocena_hipotezy_cd = [&](const std::string& goal) -> std::optional<double> {
    append(t.s, goal, 0.7);
    return 0.7;
  };
  const struct {
    std::string g;
    bool holds;
    bool acted;
  } cases[] = {
      {"No condition", true, false}, {"recorded", true, false}, {"unknown", false, false},
      {"asked", false, true},        {"asked", false, false},   {"derived", true, true},
  };
  for (const auto& c : cases) {
    if (c.g == "derived") t.s.inference.hipoteza.add({"h"});
    const GoAhead judged = judge_go_ahead(t.s, c.g);
    EXPECT_EQ(judged.holds, c.holds) << c.g;
    EXPECT_EQ(judged.acted, c.acted) << c.g;
  }
}

TEST(InneWarunkiStosowaniaModelu, TheGoAheadTextsOfAResult) {
  TestSession t;
  t.s.store.model_b.add(basic(1, "g", "v"));
  EXPECT_FALSE(inne_warunki_stosowania_modelu(t.s, "v"));
  t.s.store.model_lin.add({2, "g", "v", {"1"}, {"x"}, 1, "1"});
  EXPECT_FALSE(inne_warunki_stosowania_modelu(t.s, "v"));
  t.s.store.model_poly.add({3, "g ", "v", "x", {"1"}, {1}, 1, "1"});
  EXPECT_TRUE(inne_warunki_stosowania_modelu(t.s, "v"));
  t.s.store.model_e.add({4, "G", "w", "<,<", {"a", "b", "c"}, 1, "cf"});
  t.s.store.model_b.add({5, "g", "w", "a", ">", "b", 1, "cf"});
  EXPECT_TRUE(inne_warunki_stosowania_modelu(t.s, "w"));
}

// The transcript shows the unfinished pane line when the note appears; the report shows that the
// second line is never ended.
TEST(Blokowanie, ReportsGreysAndFails) {
  TestSession t;
  t.s.port.set_menu_enabled(ui::menu::kForwardChaining, true);
  t.s.port.set_menu_enabled(ui::menu::kBackwardChaining, true);
  EXPECT_FALSE(blokowanie_modelu_arytmetycznego(t.s, 7, "x"));
  store::pisz(t.s, " and on");
  EXPECT_EQ(
      t.transcript(),
      "menu| enable 10170\n"
      "menu| enable 10171\n"
      "pane| The model base has a singular model 7 with go-ahead condition different from 'No "
      "condition'.\n"
      "pane| Because this may preclude the determination of the x value, chaining has been "
      "suppressed.\n"
      "note| Attention - error! | The model base has a singular  model\\n   7\\nwith go-ahead "
      "condition different from \\n   'No condition'.\\nBecause this may preclude the "
      "determination \\nof the value for variable\\n   x,\\nchaining has been suppressed.\\n\\n"
      "Correct the model base and load the bases again.\n"
      "menu| grey 10170\n"
      "menu| grey 10171\n"
      "pane|  and on\n");
  EXPECT_EQ(t.report_lines(),
            (std::vector<std::string>{
                "The model base has a singular model 7 with go-ahead condition different "
                "from 'No condition'.Because this may preclude the determination of the x "
                "value, chaining has been suppressed. and on"}));
}

TEST(StartConditions, OnlyTheFirstSingularModelIsBlocked) {
  const struct {
    std::vector<facts::model_b> basic;
    std::vector<facts::model_lin> linear;
    int blocked;  // 0: none
  } cases[] = {
      {{basic(1, "g", "v"), basic(2, "h", "v")}, {}, 0},
      {{basic(1, "g", "v")}, {}, 1},
      {{basic(1, "g", "v"), basic(2, "g", "v")}, {}, 1},
      {{basic(1, "No condition", "v"), basic(2, "g", "w"), basic(3, "k", "u")}, {}, 2},
      {{basic(4, "g", "v")}, {{5, "h", "z", {"1"}, {"x"}, 1, "1"}}, 4},
      {{basic(4, "No condition", "v")}, {{5, "h", "z", {"1"}, {"x"}, 1, "1"}}, 5},
      {{{6, "g", "hot", "t", ">", "30", 1, "cf"}}, {}, 6},
  };
  for (const auto& c : cases) {
    TestSession t;
    for (const auto& m : c.basic) t.s.store.model_b.add(m);
    for (const auto& m : c.linear) t.s.store.model_lin.add(m);
    EXPECT_EQ(sprawdz_warunki_startowe_modeli(t.s), c.blocked == 0);
    const std::string transcript = t.transcript();
    EXPECT_EQ(
        transcript.find("singular model " + std::to_string(c.blocked) + " ") != std::string::npos,
        c.blocked != 0)
        << transcript;
    EXPECT_LE(transcript.find("singular model "), transcript.rfind("singular model "));
  }
}

}  // namespace
}  // namespace qorm::inference
