// The search for unsettled go-ahead lists of models with one result, against the exact
// constraints.
#include "analysis/same_result_search.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>

#include "store/lists.h"

namespace qorm::analysis {
namespace {

bool complementary_pair(const facts::Strings& list) {
  return list.size() == 2 && list[0] != list[1] && store::negacja(list[0], list[1]);
}

bool one_constraint_holds(Session& s, const facts::Strings& list) {
  return s.store.constraint.walk_until([&](const facts::constraint& c) {
    const std::unordered_set<std::string> held(c.conditions.begin(), c.conditions.end());
    return std::all_of(list.begin(), list.end(),
                       [&](const std::string& name) { return held.contains(name); });
  });
}

// Tests the list that `list_of` gives for each result once, in the order of the results' first
// models, and stops at the first list that is not settled: the list recorded is the one that
// testing it for every model, and going on after it, would record.
template <class ListOf>
void each_result_once(Session& s, const KindModels& kind, ListOf&& list_of) {
  std::unordered_set<std::string> tested;
  for (const KindModel& m : kind.models) {
    if (!tested.insert(m.result).second) continue;
    const std::optional<facts::Strings> list = list_of(m.result);
    if (list && !testuj_liste_warunkow_stosowania(s, *list)) return;
  }
}

}  // namespace

bool testuj_liste_warunkow_stosowania(Session& s, const facts::Strings& list) {
  if (complementary_pair(list) || one_constraint_holds(s, list)) return true;
  if (s.analysis.lista_war_stos_modeli_o_tych_samych_wynikach.empty())
    s.analysis.lista_war_stos_modeli_o_tych_samych_wynikach.add({list});
  return false;
}

void search_kind(Session& s, const KindModels& kind) {
  each_result_once(s, kind, [&](const std::string& result) -> std::optional<facts::Strings> {
    facts::Strings list = kind.go_ahead_list(result);
    if (list.size() < 2) return std::nullopt;
    return list;
  });
}

void search_kind_pair(Session& s, const KindModels& first, const KindModels& second) {
  each_result_once(s, first, [&](const std::string& result) -> std::optional<facts::Strings> {
    if (!second.computes(result)) return std::nullopt;
    return store::dolaczenie(first.go_ahead_list(result), second.go_ahead_list(result));
  });
}

}  // namespace qorm::analysis
