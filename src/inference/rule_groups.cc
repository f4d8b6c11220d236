// The pending rules of each conclusion's group, and the re-arming of rules that have fired.
#include "inference/rule_groups.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qorm::inference {
namespace {



// One pass over the rules, so that a large rule base is grouped in linear time.
void build(Session& s, PendingLists& table, bool disjunctive) {
  std::unordered_set<std::string> declared;
  s.store.disjunctive_rule.walk([&](const facts::disjunctive_rule& d) { declared.insert(d.conclusion); });
  std::unordered_set<std::string> listed;
  table.walk([&](const facts::lista_numerow_regul& p) { listed.insert(p.conclusion); });

  std::vector<std::string> order;
  std::unordered_map<std::string, facts::Ints> numbers;
  s.store.rule.walk([&](const facts::rule& r) {
    if ((declared.count(r.conclusion) > 0) != disjunctive || listed.count(r.conclusion) > 0) return;
    const auto [it, fresh] = numbers.try_emplace(r.conclusion);
    if (fresh) order.push_back(r.conclusion);
    it->second.push_back(r.no);
  });
  for (const std::string& k : order) table.add({k, std::move(numbers[k])});
}

bool reduce(PendingLists& table, const std::string& k, int rule_no) {
  const facts::lista_numerow_regul* entry = table.first_with(k);
  if (entry == nullptr) return false;
  facts::lista_numerow_regul reduced = *entry;
  const auto at = std::find(reduced.rule_numbers.begin(), reduced.rule_numbers.end(), rule_no);
  if (at == reduced.rule_numbers.end()) return false;
  reduced.rule_numbers.erase(at);
  table.remove_first_with(k, [](const facts::lista_numerow_regul&) { return true; });
  table.add(std::move(reduced));
  return true;
}

}  // namespace

void tworz_listy_numerow_regul_kumulatywnych(Session& s) {
  build(s, s.inference.lista_numerow_regul_kumulatywnych, false);
  s.inference.rules_by_condition.clear();
  s.store.rule.walk([&](const facts::rule& r) {
    for (const std::string& c : r.conditions) s.inference.rules_by_condition.add({c, r.no});
  });
}

void tworz_listy_numerow_regul_dysjunktywnych(Session& s) {
  build(s, s.inference.lista_numerow_regul_dysjunktywnych, true);
}

bool redukuj_liste_regul_kumulatywnych(Session& s, const std::string& k, int rule_no) {
  return reduce(s.inference.lista_numerow_regul_kumulatywnych, k, rule_no);
}

bool redukuj_liste_regul_dysjunktywnych(Session& s, const std::string& k, int rule_no) {
  return reduce(s.inference.lista_numerow_regul_dysjunktywnych, k, rule_no);
}

void skasuj_zastosowane_reguly(Session& s, int rule_no, const std::string& k, double x) {
  if (s.inference.prbd.contains_with(
          k, [&](const facts::prbd& p) { return p.rule_no == rule_no && p.contribution == x; }))
    return;
  for (const facts::rule_condition& r : s.inference.rules_by_condition.rows_with(k))
    s.inference.regula_zastosowana.remove_all_with(r.rule_no, [](const facts::regula_zastosowana&) { return true; });
}

}  // namespace qorm::inference
