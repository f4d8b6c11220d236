// The rule groups of a loaded rule base: the pending rules of each conclusion.
#include "store/rule_groups.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qorm::store {
namespace {

// One pass over the rules, so that a large rule base is grouped in linear time.
void build(Session& s, PendingLists& table, bool disjunctive) {
  std::unordered_set<std::string> declared;
  s.store.disjunctive_rule.walk(
      [&](const facts::disjunctive_rule& d) { declared.insert(d.conclusion); });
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

// The index depends on the rule table alone: every consultation's start asks for it again, and it
// is rebuilt only when the rules have changed since.
void index_rules_by_condition(Session& s) {
  const std::uint64_t version = s.store.rule.changes();
  if (version == s.store.rules_by_condition_of) return;
  s.store.rules_by_condition.clear();
  s.store.rule.walk([&](const facts::rule& r) {
    for (const std::string& c : r.conditions) s.store.rules_by_condition[c].push_back(r.no);
  });
  s.store.rules_by_condition_of = version;
}

}  // namespace

void tworz_listy_numerow_regul_kumulatywnych(Session& s) {
  build(s, s.store.lista_numerow_regul_kumulatywnych, false);
  index_rules_by_condition(s);
}

void tworz_listy_numerow_regul_dysjunktywnych(Session& s) {
  build(s, s.store.lista_numerow_regul_dysjunktywnych, true);
}

const facts::Ints& rules_with_condition(const Session& s, const std::string& condition) {
  static const facts::Ints kNone;
  const auto found = s.store.rules_by_condition.find(condition);
  return found == s.store.rules_by_condition.end() ? kNone : found->second;
}

void kasowanie_lista_numerow_regul_kumulatywnych(Session& s) {
  s.store.lista_numerow_regul_kumulatywnych.clear();
}
void kasowanie_lista_numerow_regul_dysjunktywnych(Session& s) {
  s.store.lista_numerow_regul_dysjunktywnych.clear();
}

}  // namespace qorm::store
