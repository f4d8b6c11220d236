// Tests of the candidate hypotheses: narrow and wide sense, with and without a model base.
#include "backward/hypothesis_candidates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "testing/test_session.h"

namespace qorm::backward {
namespace {

using Strings = facts::Strings;

// Rule 1 concludes a from b and nc, rule 2 c from d, rule 3 Zeta from a; model 5 concludes r,
// which rule 4 uses, and model 6 concludes q, which only serves as a go-ahead condition; model 7
// is arithmetic. The derived lists are those a rule-base load records.
struct Kb : testing::TestSession<Session> {
  explicit Kb(bool model_base) {
    s.store.rule.add({1, "a", {"b", "nc"}, 1, "0.8"});
    s.store.rule.add({2, "c", {"d"}, 1, "0.8"});
    s.store.rule.add({3, "Zeta", {"a"}, 1, "0.8"});
    s.store.rule.add({4, "ab", {"r"}, 1, "0.8"});
    s.store.lista_wnioskow_regul.add({{"a", "c", "Zeta", "ab"}});
    s.store.lista_warunkow.add({{"b", "c", "d", "a", "r"}});
    s.store.model_b.add({5, "No condition", "r", "x", ">", "1", 1, "0.9"});
    s.store.model_b.add({6, "No condition", "q", "x", "<", "1", 1, "0.9"});
    s.store.model_b.add({7, "q", "y", "x", "+", "1", 1, "1"});
    s.store.model_e.add({8, "No condition", "q", "<,<", {"0", "x", "9"}, 1, "0.9"});
    if (model_base) s.store.nazwa_mo.add({"MOkb.AUB"});
  }
};

TEST(HypothesisCandidates, ByTypeAndModelBase) {
  const struct {
    bool narrow;
    bool model_base;
    Strings expected;
  } cases[] = {
      // With a model base the conditions are subtracted as written: c stays, used only as nc.
      {true, true, {"Zeta", "ab", "c", "q"}},
      {true, false, {"Zeta", "ab"}},
      // Capitals sort first, and a name before the longer names it begins.
      {false, true, {"Zeta", "a", "ab", "c", "q", "r"}},
      {false, false, {"Zeta", "a", "ab", "c"}},
  };
  for (const auto& c : cases) {
    Kb kb(c.model_base);
    EXPECT_EQ(candidate_hypotheses(kb.s, c.narrow), c.expected) << c.narrow << " " << c.model_base;
  }
}

// A pick names the candidate at its position among those offered last; the order worked out for
// one load of the rule base gives way to the next load's.
TEST(HypothesisCandidates, OfferedByPositionAndRenewedByALoad) {
  for (bool model_base : {false, true}) {
    Kb kb(model_base);
    ASSERT_TRUE(candidate_hypotheses(kb.s, true));
    ASSERT_TRUE(candidate_hypotheses(kb.s, false));
    const struct {
      int position;
      std::optional<std::string> name;
    } picks[] = {{0, std::nullopt}, {1, "Zeta"}, {3, "ab"}, {4, "c"}, {7, std::nullopt}};
    for (const auto& p : picks)
      EXPECT_EQ(offered_hypothesis(kb.s, p.position), p.name) << p.position << " " << model_base;

    kb.s.store.rule.clear();
    kb.s.store.rule.add({1, "b", {"a"}, 1, "0.8"});
    kb.s.store.lista_wnioskow_regul.clear();
    kb.s.store.lista_wnioskow_regul.add({{"b"}});
    kb.s.store.lista_warunkow.clear();
    kb.s.store.lista_warunkow.add({{"a"}});
    const Strings renewed = model_base ? Strings{"b", "q", "r"} : Strings{"b"};
    EXPECT_EQ(candidate_hypotheses(kb.s, false), renewed) << model_base;
    EXPECT_EQ(offered_hypothesis(kb.s, 1), "b") << model_base;
  }
}

TEST(HypothesisCandidates, NoneWithoutARuleBase) {
  for (bool narrow : {true, false}) {
    testing::TestSession<Session> t;
    t.s.store.nazwa_mo.add({"MOkb.AUB"});
    EXPECT_FALSE(candidate_hypotheses(t.s, narrow));
    testing::TestSession<Session> no_models;
    EXPECT_FALSE(candidate_hypotheses(no_models.s, narrow));
  }
}

TEST(HypothesisCandidates, RuleAndModelConclusionsAreRecordedAnew) {
  Kb kb(true);
  kb.s.store.lista_wnioskow_modeli.add({{"stale"}});
  EXPECT_EQ(wyznacz_liste_wnioskow_regul_i_modeli(kb.s),
            (Strings{"a", "c", "Zeta", "ab", "r", "q"}));
  EXPECT_EQ(kb.s.store.lista_wnioskow_modeli.first()->items, (Strings{"r", "q"}));
  EXPECT_EQ(wyznacz_liste_warunkow(kb.s), (Strings{"b", "nc", "d", "a", "r"}));
}

TEST(HypothesisCandidates, ARuleBaseWithoutRules) {
  testing::TestSession<Session> t;
  t.s.store.lista_wnioskow_regul.add({{}});
  t.s.store.model_b.add({5, "No condition", "r", "x", ">", "1", 1, "0.9"});
  EXPECT_EQ(wyznacz_liste_warunkow(t.s), Strings{});
  EXPECT_EQ(wyznacz_liste_wnioskow_regul_i_modeli(t.s), Strings{"r"});
}

}  // namespace
}  // namespace qorm::backward
