// The search for go-ahead lists that the exact constraints do not settle, and which list it
// records.
#include "analysis/same_result_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_test_base.h"

namespace qorm::analysis {
namespace {

// Each case builds a fresh session holding one rule, then loads the given models and constraints;
// `recorded` is the first list in the same-result table, or null while nothing is recorded.
struct AtLoading : AnalysisSession {
  AtLoading(const std::string& models, const std::string& constraints)
      : AnalysisSession(R"(rule(1,"a",["p"],1,"1"))") {
    load_models(models);
    load_constraints(constraints);
  }
  const facts::StrList* recorded() {
    return s.analysis.lista_war_stos_modeli_o_tych_samych_wynikach.first();
  }
};

TEST(SameResultSearch, WhichGoAheadListsAreSettled) {
  struct Case {
    facts::Strings list;
    std::string constraints{};
    bool settled = false;
  };
  // Traces: {"x","x"} has equal names, so it is no complementary pair and is settled only by a
  // constraint holding x. A three-name list is never a pair, so only a constraint holding all
  // three settles it. Two constraints holding one name each settle nothing, because one constraint
  // must hold every name. "X" and "nx" differ in case and are not paired.
  const std::vector<Case> cases{
      {.list = {"x", "nx"}, .settled = true},
      {.list = {"nx", "x"}, .settled = true},
      {.list = {"nnx", "nx"}, .settled = true},
      {.list = {"x", "x"}},
      {.list = {"x", "x"}, .constraints = R"(constraint(1,["x","z"]))", .settled = true},
      {.list = {"No condition", "No condition"}},
      {.list = {"x", "nx", "y"}},
      {.list = {"x", "nx", "y"}, .constraints = R"(constraint(1,["y","nx","x"]))", .settled = true},
      {.list = {"y", "x"}, .constraints = R"(constraint(1,["x","z","y"]))", .settled = true},
      {.list = {"y", "x"}, .constraints = "constraint(1,[\"x\"])\nconstraint(2,[\"y\"])"},
      {.list = {"X", "nx"}},
  };
  for (const Case& c : cases) {
    AtLoading t("", c.constraints);
    EXPECT_EQ(testuj_liste_warunkow_stosowania(t.s, c.list), c.settled) << c.list[0];
    // Every session starts with an empty table, so an unsettled list is always recorded and a
    // settled one never is.
    EXPECT_EQ(t.recorded() == nullptr, c.settled) << c.list[0];
  }
}

TEST(SameResultSearch, OnlyTheFirstUnsettledListIsRecorded) {
  AtLoading t("", "");
  // The second unsettled list is dropped because the table is no longer empty.
  testuj_liste_warunkow_stosowania(t.s, {"a", "b"});
  testuj_liste_warunkow_stosowania(t.s, {"c", "d"});
  EXPECT_EQ(t.s.analysis.lista_war_stos_modeli_o_tych_samych_wynikach.size(), 1u);
  EXPECT_EQ(t.recorded()->items, (facts::Strings{"a", "b"}));
}

TEST(SameResultSearch, PairListsHoldTheFirstKindThenTheSecond) {
  // Basic models 1 and 3 share result y with go-ahead x and z, which the q,r constraint does not
  // settle. The search stops at y, so v's list {u, nu} is never tested. There are no linear
  // models, so that search records nothing.
  AtLoading t(R"(model_b(1,"x","y","a","+","b",1,"1")
model_e(2,"w","y","+",["a","b"],1,"1")
model_b(3,"z","y","a","-","b",1,"1")
model_b(4,"u","v","a","+","b",1,"1")
model_b(5,"nu","v","a","+","b",1,"1"))",
              R"(constraint(1,["q","r"]))");
  const AllModels models = all_models(t.s);
  search_kind(t.s, of(models, ModelKind::kLinear));
  EXPECT_EQ(t.recorded(), nullptr);
  search_kind(t.s, of(models, ModelKind::kBasic));
  ASSERT_NE(t.recorded(), nullptr);
  EXPECT_EQ(t.recorded()->items, (facts::Strings{"x", "z"}));
  // Recording needs an empty table, so the pair search would record nothing without this clear. It
  // then appends extended model 2's w after the basic x and z.
  t.s.analysis.lista_war_stos_modeli_o_tych_samych_wynikach.clear();
  search_kind_pair(t.s, of(models, ModelKind::kBasic), of(models, ModelKind::kExtended));
  ASSERT_NE(t.recorded(), nullptr);
  EXPECT_EQ(t.recorded()->items, (facts::Strings{"x", "z", "w"}));
}

TEST(SameResultSearch, ResultsDifferingInCaseAreDifferentResults) {
  // "cost" and "Cost" each have one model, so neither gives a list of two to test.
  AtLoading t(R"(model_lin(1,"x","cost",["1"],["a"],1,"1")
model_lin(2,"z","Cost",["1"],["a"],1,"1"))",
              "");
  search_kind(t.s, of(all_models(t.s), ModelKind::kLinear));
  EXPECT_EQ(t.recorded(), nullptr);
}

}  // namespace
}  // namespace qorm::analysis
