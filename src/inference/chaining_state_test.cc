/*
 * Tests of the consultation-state queries. Each test starts from a fresh TestSession, so no rows
 * carry over between tests. The tests cover the resultant and row look-ups, the loaded-base and
 * declared-data queries, the choice of relational model and of askable list, the two-member test,
 * and the collection of an uncertain constraint's declared members.
 */
#include "inference/chaining_state.h"

#include <gtest/gtest.h>

#include "inference/test_session.h"

namespace qorm::inference {
namespace {

TEST(ChainingState, ResultantIsTheFirstRow) {
  TestSession t;
  EXPECT_FALSE(resultant(t.s, "a").has_value());
  append(t.s, "a", 0.3);
  append(t.s, "a", 0.7);
  // Only the first row counts as the resultant, so the later 0.7 leaves it at 0.3, while has_entry
  // still finds the 0.7 row.
  EXPECT_EQ(*resultant(t.s, "a"), 0.3);
  EXPECT_TRUE(has_entry(t.s, "a", 0.7));
  EXPECT_FALSE(has_entry(t.s, "a", 0.5));
}

TEST(ChainingState, LoadedBases) {
  TestSession t;
  EXPECT_EQ(jest_baza_mo(t.s), "");
  t.s.store.nazwa_mo.add({"MOfirst.AUB"});
  t.s.store.nazwa_mo.add({"MOsecond.AUB"});
  // The first nazwa_mo row names the base; adding a second one does not replace it.
  EXPECT_EQ(jest_baza_mo(t.s), "MOfirst.AUB");
  EXPECT_FALSE(jest_fakt(t.s));
  t.s.store.fact.add({"a", "1"});
  EXPECT_TRUE(jest_fakt(t.s));
}

TEST(ChainingState, RelationalModelOfAConclusion) {
  TestSession t;
  t.s.store.model_b.add({1, "No condition", "x", "a", "+", "b", 1, "1"});
  t.s.store.model_e.add({2, "No condition", "x", "<,<", {"a", "b", "c"}, 1, "cf"});
  EXPECT_EQ(*jest_model_relacyjny(t.s, "x"), 2);
  t.s.store.model_b.add({3, "No condition", "x", "a", "<>", "b", 1, "cf"});
  // A basic model wins over an extended one even when it is added after it.
  EXPECT_EQ(*jest_model_relacyjny(t.s, "x"), 3);
  t.s.store.model_b.add({4, "No condition", "y", "a", "><", "b", 1, "cf"});
  EXPECT_EQ(*jest_model_relacyjny(t.s, "y"), 4);
  EXPECT_FALSE(jest_model_relacyjny(t.s, "z").has_value());
}

TEST(ChainingState, AskablesPreferTheJointList) {
  TestSession t;
  EXPECT_FALSE(ogolna_lista_dopytywalnych(t.s).has_value());
  t.s.store.lista_warunkow_dopytywalnych.add({{"a", "b"}});
  EXPECT_EQ(*ogolna_lista_dopytywalnych(t.s), (facts::Strings{"a", "b"}));
  t.s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania.add({{"b"}});
  // Once the joint display list exists, it is chosen over the rule base's own list.
  EXPECT_EQ(*ogolna_lista_dopytywalnych(t.s), (facts::Strings{"b"}));
}

TEST(ChainingState, TwoMemberConstraints) {
  EXPECT_TRUE(ograniczenie_dychotomiczne({"a", "a"}));
  EXPECT_FALSE(ograniczenie_dychotomiczne({}));
  EXPECT_FALSE(ograniczenie_dychotomiczne({"a", "b", "c"}));
}

TEST(ChainingState, DeclaredMembersOfAnUncertainConstraint) {
  TestSession t;
  t.s.store.constraint_u.add({1, {"a", "b", "c"}});
  append(t.s, "c", -0.5);
  append(t.s, "b", 0.2);
  append(t.s, "b", 0.4);
  const DeclaredMembers d = wyznacz_zadeklarowane_p(t.s, {"a", "b", "c"});
  // Names follow constraint order: a has no row and is left out, and b appears once for each of
  // its rows.
  EXPECT_EQ(d.names, (facts::Strings{"b", "b", "c"}));
  EXPECT_EQ(d.cfs, (Reals{0.2, 0.4, -0.5}));
  EXPECT_TRUE(t.s.inference.zadeklarowane_wykluczajace_p.empty());
  // Given the same members in another order than the stored constraint, the call collects no
  // names.
  EXPECT_TRUE(wyznacz_zadeklarowane_p(t.s, {"c", "b", "a"}).names.empty());
}

}  // namespace
}  // namespace qorm::inference
