// Tests of the rule groups: lists put back as built only while the rules and declarations stay.
#include "store/rule_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/test_session.h"

namespace qorm::store {
namespace {

using Lists = std::vector<std::pair<std::string, facts::Ints>>;
using TestSession = qorm::testing::TestSession<Session>;

Lists lists(PendingLists& table) {
  Lists out;
  table.walk([&](const facts::pending_list& p) { out.push_back({p.conclusion, p.rule_numbers}); });
  return out;
}

// Builds the lists of both kinds as a consultation's start does: cleared, then built.
std::pair<Lists, Lists> start(Session& s) {
  kasowanie_lista_numerow_regul_kumulatywnych(s);
  kasowanie_lista_numerow_regul_dysjunktywnych(s);
  tworz_listy_numerow_regul_kumulatywnych(s);
  tworz_listy_numerow_regul_dysjunktywnych(s);
  return {lists(s.store.lista_numerow_regul_kumulatywnych),
          lists(s.store.lista_numerow_regul_dysjunktywnych)};
}

TEST(RuleGroupsAtAStart, FollowTheRulesAndDeclarationsAsTheyAreThen) {
  TestSession t;
  Tables& st = t.s.store;
  for (auto [no, k] :
       std::vector<std::pair<int, std::string>>{{1, "A"}, {2, "B"}, {3, "A"}, {4, "D"}})
    st.rule.add({no, k, {"x"}, 1, "0.5"});
  st.disjunctive_rule.add({"D"});
  const std::pair<Lists, Lists> built{{{"A", {1, 3}}, {"B", {2}}}, {{"D", {4}}}};
  EXPECT_EQ(start(t.s), built);

  // What a consultation leaves goes at the next start.
  st.lista_numerow_regul_kumulatywnych.remove_first_with("A", [](const auto&) { return true; });
  st.lista_numerow_regul_kumulatywnych.add({"A", {3}});
  st.lista_numerow_regul_dysjunktywnych.add({"Z", {}});
  EXPECT_EQ(start(t.s), built);

  st.disjunctive_rule.add({"B"});
  EXPECT_EQ(start(t.s), (std::pair<Lists, Lists>{{{"A", {1, 3}}}, {{"B", {2}}, {"D", {4}}}}));

  st.rule.add({5, "B", {"nx", "y"}, 1, "0.5"});
  EXPECT_EQ(start(t.s), (std::pair<Lists, Lists>{{{"A", {1, 3}}}, {{"B", {2, 5}}, {"D", {4}}}}));
  const auto users_of = [&](const std::string& condition) {
    const std::span<const int> users = rules_with_condition(t.s, condition);
    return facts::Ints(users.begin(), users.end());
  };
  EXPECT_EQ(users_of("x"), (facts::Ints{1, 2, 3, 4}));
  EXPECT_EQ(users_of("nx"), facts::Ints{5});
  EXPECT_EQ(users_of("B"), facts::Ints{});
}

// A table emptied by removing its lists, not by clearing it, is built afresh all the same: the
// removed lists are no part of what a start puts back.
TEST(RuleGroupsAtAStart, ATableEmptiedListByListIsBuiltAfresh) {
  TestSession t;
  Tables& st = t.s.store;
  st.rule.add({1, "A", {"x"}, 1, "0.5"});
  st.rule.add({2, "B", {"x"}, 1, "0.5"});
  tworz_listy_numerow_regul_kumulatywnych(t.s);
  for (const char* k : {"A", "B"})
    st.lista_numerow_regul_kumulatywnych.remove_first_with(k, [](const auto&) { return true; });
  st.disjunctive_rule.add({"B"});
  tworz_listy_numerow_regul_kumulatywnych(t.s);
  st.lista_numerow_regul_kumulatywnych.remove_first_with("A", [](const auto&) { return true; });
  EXPECT_EQ(start(t.s).first, (Lists{{"A", {1}}}));
  EXPECT_EQ(st.lista_numerow_regul_kumulatywnych.size(), 1u);
}

}  // namespace
}  // namespace qorm::store
