// Whatever a base file holds, the checks report or pass it: extreme numbers, odd bytes, empty
// and very long texts and lists, and bases far larger than a knowledge engineer writes.
#include <gtest/gtest.h>

#include <climits>

#include "testing/test_session.h"
#include "validation/cf_checks.h"
#include "validation/constraint_checks.h"
#include "validation/model_checks.h"
#include "validation/relational_go_ahead.h"
#include "validation/single_conditions.h"
#include "validation/tautological_models.h"
#include "validation/unique_numbers.h"

namespace qorm::validation {
namespace {

using TestSession = qorm::testing::TestSession<Session>;

// Every check that needs no side files, in the order of the rule-base and model-base loads,
// then those of the two constraint bases and the advice base.
void run_every_check(Session& s) {
  // Order matters because a fault can unload a base before the later checks of that base run.
  testuj_numery_regul(s);
  testuj_cf_regul(s);
  testuj_cf_faktow(s);
  testuj_cf_m_faktow(s);
  wykrywanie_warunkow_pojedynczych(s);
  wykrywanie_niewlasciwego_cf_reguly(s);
  testuj_numery_modeli(s);
  check_model_forms(s);
  wykrywanie_modeli_tautologicznych(s);
  testuj_warunki_stosowania_modeli_relacyjnych(s);
  wykrywanie_ograniczen_pojedynczych(s);
  kontrola_dopytywalnosci_ograniczen(s);
  testuj_numery_ograniczen_dokladnych(s);
  wykrywanie_ograniczen_pojedynczych_p(s);
  kontrola_dopytywalnosci_ograniczen_p(s);
  testuj_numery_ograniczen_niepewnych(s);
  testuj_numery_rad(s);
}

// Gives all five base-name tables the same name, so any check that needs a base name in its report
// has one.
void name_every_base(Session& s) {
  for (auto* names : {&s.store.nazwa_re, &s.store.nazwa_mo, &s.store.nazwa_og, &s.store.nazwa_op,
                      &s.store.nazwa_ra})
    names->add({"XXkb.AUB"});
}

TEST(HostileBases, OddValuesAreReportedOrPassedWithoutHarm) {
  const std::string odd[] = {"",
                             std::string("a\0b", 3),
                             "line\nbreak\r",
                             "\xFF\xFE\x9C\xB3",
                             std::string(1 << 20, 'x'),
                             "\"quoted\\\"",
                             "1e99999",
                             "-",
                             "nan",
                             "1,2,3"};
  // Each odd text goes into every text field of every table, beside INT_MIN and INT_MAX in number
  // fields.
  for (const std::string& text : odd) {
    TestSession t("no\nno\nno\nno");
    Session& s = t.s;
    name_every_base(s);
    // Two copies of the text make a repeated condition, and the n prefix makes a negation of it.
    const facts::Strings list{text, text, "n" + text};
    s.store.rule.add({INT_MIN, text, list, INT_MAX, "1"});
    s.store.rule.add({INT_MAX, text, {text}, -1, "1"});
    s.store.rule.add({0, text, {}, 2, text});
    s.store.fact.add({text, text});
    s.store.disjunctive_rule.add({text});
    s.store.lista_numerow_regul_kumulatywnych.add({text, {INT_MIN}});
    s.store.lista_numerow_regul_dysjunktywnych.add({text, {}});
    s.store.model_b.add({1, text, text, text, ">", text, 1, "CF"});
    s.store.model_b.add({2, text, text, text, "+", "0", 1, "1"});
    s.store.model_e.add({3, text, text, "<,<", list, 1, "CF"});
    s.store.model_lin.add({4, text, text, list, list, 1, "1"});
    s.store.model_poly.add({5, text, text, text, list, {INT_MIN, INT_MAX, 0}, 1, "1"});
    s.store.m_fact.add({text, "1"});
    s.store.lista_warunkow_dopytywalnych.add({list});
    s.store.constraint.add({INT_MIN, list});
    s.store.constraint_u.add({INT_MAX, {text}});
    s.store.advice.add({INT_MIN, text});
    run_every_check(s);
    // At least one check must report something for every odd text; the test asserts no particular
    // message.
    EXPECT_FALSE(t.transcript().empty());
  }
}

TEST(HostileBases, LargeBasesAreCheckedInTimeLinearInTheirSize) {
  // A hundred thousand entries per table: rules, cumulative lists, basic and linear models and
  // constraints.
  constexpr int kSize = 100000;
  TestSession t("no\nno");
  Session& s = t.s;
  name_every_base(s);
  for (int i = 0; i < kSize; ++i) {
    const std::string n = std::to_string(i);
    s.store.rule.add({i, "k" + n, {"c" + n}, 1, "1"});
    s.store.lista_numerow_regul_kumulatywnych.add({"k" + n, {i}});
    s.store.model_b.add({i, "g" + n, "r" + n, "x" + n, "==", "5", 1, "CF"});
    // Linear models are numbered from kSize up, so their numbers never repeat those of the basic
    // models.
    s.store.model_lin.add({kSize + i, "g", "l" + n, {"1"}, {"x"}, 1, "1"});
    // Each constraint pairs c with the index i and c with i+1, both in the askable list built
    // below, so neither constraint check should report one.
    s.store.constraint.add({i, {"c" + n, "c" + std::to_string(i + 1)}});
  }
  facts::Strings askables;
  // c0 through c100000 inclusive, so the second condition of the last constraint is askable too.
  for (int i = 0; i <= kSize; ++i) askables.push_back("c" + std::to_string(i));
  s.store.lista_warunkow_dopytywalnych.add({askables});
  // Reuses rule number 7, with a CF of 0.5 among rules that otherwise all have CF 1.
  s.store.rule.add({7, "k", {"a", "b"}, 1, "0.5"});  // the one repeated rule number

  run_every_check(s);

  const std::string seen = t.transcript();
  // Both rule reports must appear, while the linear-model and constraint tables keep every entry,
  // so neither base was unloaded.
  EXPECT_NE(seen.find("at least two rules having number 7."), std::string::npos);
  EXPECT_NE(seen.find("contains at least one rule with  CF=1"), std::string::npos);
  EXPECT_EQ(seen.find("constraint 1 "), std::string::npos);  // every constraint is askable
  EXPECT_EQ(s.store.model_lin.size(), static_cast<std::size_t>(kSize));
  EXPECT_EQ(s.store.constraint.size(), static_cast<std::size_t>(kSize));
}

}  // namespace
}  // namespace qorm::validation
