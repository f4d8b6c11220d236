// Model bases the walks could follow for ever or for too long: every test ends with its verdict
// or the user's Cancel.
#include <gtest/gtest.h>

#include "verification/joint_models_rules.h"
#include "verification/model_inconsistency.h"
#include "verification/verification_test_base.h"

namespace qorm::verification {
namespace {

std::string basic(int no, const std::string& go_ahead, const std::string& result,
                  const std::string& a, const std::string& op, const std::string& b) {
  return "model_b(" + std::to_string(no) + ",\"" + go_ahead + "\",\"" + result + "\",\"" + a +
         "\",\"" + op + "\",\"" + b + "\",1,\"1\")\n";
}

std::string x(int i) { return "x" + std::to_string(i); }

bool shown(const std::string& transcript, const std::string& text) {
  return transcript.find(text) != std::string::npos;
}

TEST(ModelBadInput, ThousandsOfModelsInOneChain) {
  std::string models;
  for (int i = 0; i < 5'000; ++i) models += basic(i + 1, "No condition", x(i), x(i + 1), "+", "1");
  // Relational models waiting on one another's conclusions, 3,000 deep.
  for (int i = 0; i < 3'000; ++i)
    models +=
        basic(10'001 + i, "c" + std::to_string(i + 1), "c" + std::to_string(i), "x0", ">", "1");
  ModelBaseSession t({{1, "c3000", {"c0"}}}, models);
  EXPECT_TRUE(informuj_sprzecznosc_mz(t.s));
  // Rule 1 brings the last go-ahead condition back to the first conclusion.
  EXPECT_FALSE(informuj_sprzecznosc_mr(t.s));
  EXPECT_EQ(t.s.verification.modele_i_reguly_sprzeczne.size(), 1u);
  EXPECT_EQ(t.s.verification.modele_i_reguly_sprzeczne.first()->model_chain.size(), 3'000u);
}

// Cancelled from its progress dialog as it starts, the test refuses nothing: the model base stays
// loaded without a verdict.
TEST(ModelBadInput, ACancelledTestLeavesTheModelBaseLoaded) {
  std::string models;
  for (int i = 0; i < 6'000; ++i)
    models += basic(i + 1, "No condition", x(i), x((i + 1) % 6'000), "+", "1");
  ModelBaseSession t({}, models, "progress cancel");
  EXPECT_TRUE(informuj_sprzecznosc_mz(t.s));
  const std::string seen = t.transcript();
  EXPECT_TRUE(shown(seen,
                    "The test for inconsistencies of model base MOtest.AUB has not been "
                    "completed; its result is unknown."))
      << seen;
  EXPECT_TRUE(shown(seen, "It has been cancelled."));
  EXPECT_FALSE(t.s.store.model_b.empty());
  EXPECT_FALSE(t.s.store.nazwa_mo.empty());
  EXPECT_TRUE(t.s.verification.model_aryt_sprzeczny.empty());
  EXPECT_TRUE(t.s.verification.model_sprzeczny_gleboko.empty());
  EXPECT_TRUE(t.s.verification.model_rela_sprzeczny.empty());
  EXPECT_TRUE(t.s.store.duplikat_nazwy_mo.empty());
}

TEST(ModelBadInput, EveryArgumentItsOwnResult) {
  ModelBaseSession t({},
                     basic(1, "No condition", "y", "y", "+", "y") +
                         "model_lin(2,\"No condition\",\"z\",[\"z\",\"z\"],[\"z\"],1,\"1\")\n"
                         "model_e(3,\"No condition\",\"w\",\"+\",[\"w\",\"w\",\"w\"],1,\"1\")\n");
  EXPECT_FALSE(informuj_sprzecznosc_mz(t.s));
  EXPECT_EQ(t.s.verification.model_arytmetyczny_sprzeczny.size(), 8u);
  EXPECT_TRUE(t.s.verification.model_arytmetyczny_sprzeczny_gleboko.empty());
}

TEST(ModelBadInput, RelationsOverNamesNothingConcludes) {
  ModelBaseSession t({{1, "a", {"b"}}},
                     basic(1, "p", "q", "u", ">", "v") + basic(2, "r", "s", "q", "<", "w"));
  EXPECT_TRUE(informuj_sprzecznosc_mz(t.s));
  EXPECT_TRUE(informuj_sprzecznosc_mr(t.s));
  EXPECT_TRUE(store::holds(t.s.verification.sprzecznosc_mr, "NO"));
}

// Thirty conditions of one rule, each concluded by two relational models of which one waits on
// the rule's conclusion: more combinations of chains than anyone would wait for, so the user
// cancels the joint test as it starts.
TEST(ModelBadInput, TooManyCombinationsOfChainsEndByCancel) {
  facts::Strings conditions;
  std::string models = basic(1, "a", "z", "u", ">", "1");
  for (int i = 0; i < 30; ++i) {
    const std::string c = "c" + std::to_string(i);
    conditions.push_back(c);
    models += basic(100 + 2 * i, "a", c, "u", ">", "1");
    models += basic(101 + 2 * i, "No condition", c, "u", "<", "1");
  }
  ModelBaseSession t({{1, "a", conditions}}, models, "progress cancel");
  EXPECT_TRUE(informuj_sprzecznosc_mr(t.s));
  const std::string seen = t.transcript();
  EXPECT_TRUE(shown(seen,
                    "The test for joint inconsistencies with the rule base of model base "
                    "MOtest.AUB has not been completed; its result is unknown."))
      << seen;
  EXPECT_FALSE(t.s.store.nazwa_mo.empty());
  EXPECT_TRUE(t.s.verification.modele_i_reguly_sprzeczne.empty());
  EXPECT_TRUE(t.s.verification.sprzecznosc_mr.empty());
}

std::string cycle_of_models(int length) {
  std::string models;
  for (int i = 0; i < length; ++i)
    models += basic(i + 1, "No condition", x(i), x((i + 1) % length), "+", "1");
  return models;
}

// 10,000 models computing one name, and one model computing an argument of the fifth from it.
std::string models_computing_one_name() {
  std::string models;
  for (int i = 0; i < 10'000; ++i) models += basic(i + 1, "No condition", "y", x(i), "+", "1");
  return models + basic(10'001, "No condition", x(4), "y", "*", "2");
}

// Each model base ends the model-base test and the joint test with the rules with a verdict.
TEST(ModelBadInput, EveryModelTestEndsWithAVerdict) {
  const struct {
    const char* what;
    std::string models;
    bool consistent;
    std::size_t findings;  // direct, nested and relational
  } cases[] = {
      {"a cycle of 2,000 arithmetical models", cycle_of_models(2'000), false, 2'000},
      {"10,000 models computing one name", models_computing_one_name(), false, 2},
      {"names beginning with \"nn\"",
       basic(1, "No condition", "nnx", "nnx", "+", "1") + basic(2, "nnb", "b", "x", ">", "1") +
           basic(3, "b", "nnb", "x", "<", "1"),
       false, 3},
      {"a relational model going ahead on the negation of its conclusion",
       basic(1, "nb", "b", "x", ">", "1"), true, 0},
  };
  for (const auto& c : cases) {
    ModelBaseSession t({{1, "a", {"b", "nnb"}}}, c.models);
    EXPECT_EQ(informuj_sprzecznosc_mz(t.s), c.consistent) << c.what;
    const Tables& v = t.s.verification;
    EXPECT_EQ(v.model_arytmetyczny_sprzeczny.size() +
                  v.model_arytmetyczny_sprzeczny_gleboko.size() +
                  v.model_relacyjny_sprzeczny.size() + v.relational_model_cycle.size(),
              c.findings)
        << c.what;
    t.s.store.nazwa_mo.add({"MOtest.AUB"});
    informuj_sprzecznosc_mr(t.s);
    EXPECT_FALSE(t.s.verification.sprzecznosc_mr.empty()) << c.what;
  }
}

}  // namespace
}  // namespace qorm::verification
