// The same-result check at exact-constraint loading: which model bases pass, the two reports,
// and the unloading of the refused bases; and the entry of the check at the start of chaining.
#include "analysis/same_result_models.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_test_base.h"

namespace qorm::analysis {
namespace {

// Summer and winter exclude each other through the months; trip may hold with either.
constexpr const char* kRules = R"(rule(1,"summer",["month_july"],1,"1")
rule(2,"winter",["month_january"],1,"1")
rule(3,"trip",["holiday_booked"],1,"1")
rule(4,"summer",["month_august"],1,"1"))";
// The one exact constraint names month_july and month_january together. Through rules 1 and 2,
// that is what can keep summer and winter apart.
constexpr const char* kConstraints = R"(constraint(1,["month_july","month_january"]))";

// Builds a model_b line numbered `no`. Results default to cost, so models share a result unless
// told otherwise.
std::string basic(int no, const std::string& go_ahead, const std::string& result = "cost",
                  const std::string& op = "+") {
  return "model_b(" + std::to_string(no) + ",\"" + go_ahead + "\",\"" + result + "\",\"a\",\"" +
         op + "\",\"b\",1,\"1\")\n";
}
// Builds a model_e line whose operation is always "+".
std::string extended(int no, const std::string& go_ahead, const std::string& result = "cost") {
  return "model_e(" + std::to_string(no) + ",\"" + go_ahead + "\",\"" + result +
         "\",\"+\",[\"a\",\"b\"],1,\"1\")\n";
}

// Loads rules, then models, then constraints, since the check runs at the exact-constraint load,
// after all three exist.
struct AtLoading : AnalysisSession {
  explicit AtLoading(const std::string& models) : AnalysisSession(kRules) {
    load_models(models);
    load_constraints(kConstraints);
  }
  bool check() { return testuj_wyniki_wszystkich_modeli_z_og(s); }
  // Counts every occurrence of `text` in the transcript, stepping one character past each match.
  int count(const std::string& text) {
    const std::string seen = transcript();
    int n = 0;
    for (std::size_t at = seen.find(text); at != std::string::npos; at = seen.find(text, at + 1))
      ++n;
    return n;
  }
  // Every base the check touched is gone whole, name and entries.
  void expect_unloaded() {
    EXPECT_TRUE(s.store.rule.empty() && s.store.nazwa_re.empty() && s.store.nazwa_re_pelna.empty());
    EXPECT_TRUE(s.store.model_b.empty() && s.store.model_e.empty() && s.store.nazwa_mo.empty() &&
                s.store.nazwa_mo_pelna.empty());
    EXPECT_TRUE(s.store.constraint.empty() && s.store.nazwa_og.empty() &&
                s.store.nazwa_og_pelna.empty());
    // The rules under test go too, so no trace of the refused test is left.
    EXPECT_TRUE(s.analysis.regula_do_testowania.empty());
  }
};

// The passing bases are: no models; different results; summer and winter; a condition with its
// negation; and a negation under a basic model beside winter under an extended one.
TEST(SameResultAtLoading, PassingModelBasesLeaveEverythingAsItWas) {
  for (const std::string& models :
       {std::string{}, basic(1, "summer") + basic(2, "u", "other"),
        basic(1, "summer") + basic(2, "winter", "cost", "-"),
        basic(1, "nsummer") + basic(2, "summer"), basic(1, "nsummer") + extended(2, "winter")}) {
    AtLoading t(models);
    EXPECT_TRUE(t.check()) << models;
    EXPECT_EQ(t.transcript(), "") << models;
    // The check adds its marker for test 3 and removes it afterwards, so a pass leaves no marker
    // behind.
    EXPECT_TRUE(t.s.analysis.opcja.empty());
    EXPECT_TRUE(t.s.analysis.lista_war_stos_modeli_o_tych_samych_wynikach.empty());
    EXPECT_EQ(t.s.store.rule.size(), 4u);
    EXPECT_FALSE(t.s.store.nazwa_mo.empty() || t.s.store.nazwa_og.empty());
  }
}

// Without a model base, the check returns before adding its marker, and the entry it did not add
// stays.
TEST(SameResultAtLoading, NoModelBaseIsNotLookedAt) {
  AnalysisSession t(kRules);
  t.load_constraints(kConstraints);
  t.s.analysis.opcja.add({1});
  EXPECT_TRUE(testuj_wyniki_wszystkich_modeli_z_og(t.s));
  EXPECT_EQ(t.s.analysis.opcja.size(), 1u);
}

// nsummer is tested through rule 1, which concludes summer. Its condition id is turned back into
// text to compare.
TEST(SameResultAtLoading, ANegatedConditionIsTestedThroughTheRuleOfItsName) {
  AtLoading t(basic(1, "nsummer") + basic(2, "winter"));
  ASSERT_TRUE(t.check());
  const std::vector<RegulaDoTestowania> tested = t.s.analysis.regula_do_testowania.rows();
  ASSERT_EQ(tested.size(), 2u);
  EXPECT_EQ(tested[0].no, 1);
  EXPECT_EQ(tested[0].conclusion, "summer");
  EXPECT_EQ(t.s.analysis.names.texts(tested[0].conditions), (facts::Strings{"month_july"}));
}

// Both go-ahead conditions are trip, so rule 3 stands for each and its pane record is written
// twice, before all three bases are unloaded.
TEST(SameResultAtLoading, NonExclusionIsReportedAndTheBasesUnloadedWhole) {
  AtLoading t(basic(1, "trip") + basic(2, "trip"));
  EXPECT_FALSE(t.check());
  EXPECT_EQ(t.count("pane| Numer regu\xB3y:  3    Wniosek:  trip\n"), 2);
  t.expect_unloaded();
  EXPECT_TRUE(t.s.analysis.opcja.empty());
}

// cold_snap needs no rule, since relational model 5 concludes it. The report starts at holiday,
// the first condition without a rule, and also lists nholiday_booked, which comes after it.
TEST(SameResultAtLoading, MissingRulesAreReportedFromTheFirstConditionWithout) {
  AtLoading t(basic(1, "cold_snap", "cost", ">") + basic(2, "cold_snap", "cost") +
              basic(3, "holiday") + basic(4, "nholiday_booked") + basic(5, "x", "cold_snap", ">"));
  EXPECT_FALSE(t.check());
  const std::string seen = t.transcript();
  EXPECT_NE(seen.find("pane| [\"holiday\",\"nholiday_booked\"]"), std::string::npos) << seen;
  t.expect_unloaded();
}

// With no exact constraint, no truth assignment can be formed. The check fails with an
// explanation, and the bases stay loaded.
TEST(SameResultAtLoading, AnExactConstraintBaseWithoutConstraintsIsNamedAsTheFault) {
  AnalysisSession t(kRules);
  t.load_models(basic(1, "summer") + basic(2, "winter"));
  t.load_constraints("");
  EXPECT_FALSE(testuj_wyniki_wszystkich_modeli_z_og(t.s));
  EXPECT_NE(t.transcript().find("note| Attention! | The rules that conclude the go-ahead "
                                "conditions [\"summer\",\"winter\"]\\nof models with the same "
                                "result cannot be tested"),
            std::string::npos);
  EXPECT_EQ(t.s.store.rule.size(), 4u);
  EXPECT_FALSE(t.s.store.nazwa_mo.empty());
}

// hot and cold are concluded by relational models 2 and 4, so neither needs a rule and nothing is
// tested.
TEST(SameResultAtLoading, RelationalConclusionsNeedNoRule) {
  AtLoading t(basic(1, "nhot", "cost") + basic(2, "z", "hot", ">") + basic(3, "cold", "cost") +
              basic(4, "z", "cold", "<"));
  EXPECT_TRUE(t.check()) << t.transcript();
  EXPECT_TRUE(t.s.analysis.regula_do_testowania.empty());
}

// The basic and extended pair on cost passes, and only then does the basic search of fuel find
// trip and summer. Trip's record appears once in the pane and once in its note.
TEST(SameResultAtLoading, ABasicFaultIsFoundAfterAPairOfKindsPassed) {
  AtLoading t(basic(1, "summer") + extended(2, "winter") + basic(3, "trip", "fuel") +
              basic(4, "summer", "fuel"));
  EXPECT_FALSE(t.check());
  EXPECT_EQ(t.count("Wniosek:  trip"), 2);
  t.expect_unloaded();
}

// Each base fails in a different search: basic with linear, a pair involving linear, linear alone,
// and polynomial alone. Trip may hold together with summer.
TEST(SameResultAtLoading, EachPairOfKindsAndEachKindIsSearched) {
  const std::string linear = "model_lin(7,\"trip\",\"cost\",[\"1\"],[\"a\"],1,\"1\")\n";
  const std::string polynomial = "model_poly(8,\"summer\",\"cost\",\"a\",[\"1\"],[1],1,\"1\")\n";
  for (const std::string& models :
       {basic(1, "summer") + linear, extended(1, "summer") + polynomial + linear, linear + linear,
        polynomial + "model_poly(9,\"trip\",\"cost\",\"a\",[\"1\"],[1],1,\"1\")\n"}) {
    AtLoading t(models);
    EXPECT_FALSE(t.check()) << models;
  }
}

// The check runs only with a model base and no exact constraint base; otherwise it passes
// silently. summer and trip are neither complementary nor declared, so the models-only session is
// refused.
TEST(SameResultAtChaining, OnlyWithAModelBaseAndNoExactConstraints) {
  const std::string clash = basic(1, "summer") + basic(2, "trip");
  AnalysisSession none(kRules);
  EXPECT_TRUE(testuj_wyniki_wszystkich_modeli_bez_ograniczen(none.s));
  AnalysisSession with_constraints(kRules);
  with_constraints.load_models(clash);
  with_constraints.load_constraints(kConstraints);
  EXPECT_TRUE(testuj_wyniki_wszystkich_modeli_bez_ograniczen(with_constraints.s));
  EXPECT_EQ(with_constraints.transcript(), "");
  AnalysisSession models_only(kRules);
  models_only.load_models(clash);
  EXPECT_FALSE(testuj_wyniki_wszystkich_modeli_bez_ograniczen(models_only.s));
}

}  // namespace
}  // namespace qorm::analysis
