// The reduction of the rule groups as rules contribute, and the re-arming of rules that have fired.
#include "inference/rule_groups.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "store/rule_groups.h"

namespace qorm::inference {
namespace {

bool reduce(store::PendingLists& table, const std::string& k, int rule_no) {
  // The list is taken out as it is found: only K's first list counts, and only when it holds
  // the rule.
  std::optional<facts::lista_numerow_regul> reduced;
  bool first = true;
  table.remove_first_with(k, [&](const facts::lista_numerow_regul& entry) {
    if (!std::exchange(first, false)) return false;
    const auto& numbers = entry.rule_numbers;
    if (std::find(numbers.begin(), numbers.end(), rule_no) == numbers.end()) return false;
    reduced = entry;
    return true;
  });
  if (!reduced) return false;
  auto& numbers = reduced->rule_numbers;
  numbers.erase(std::find(numbers.begin(), numbers.end(), rule_no));
  table.add(std::move(*reduced));
  return true;
}

}  // namespace

bool redukuj_liste_regul_kumulatywnych(Session& s, const std::string& k, int rule_no) {
  return reduce(s.store.lista_numerow_regul_kumulatywnych, k, rule_no);
}

bool redukuj_liste_regul_dysjunktywnych(Session& s, const std::string& k, int rule_no) {
  return reduce(s.store.lista_numerow_regul_dysjunktywnych, k, rule_no);
}

void skasuj_zastosowane_reguly(Session& s, int rule_no, const std::string& k, double x) {
  if (s.inference.prbd.contains_with(
          k, [&](const facts::prbd& p) { return p.rule_no == rule_no && p.contribution == x; }))
    return;
  for (int user : store::rules_with_condition(s, k))
    s.inference.regula_zastosowana.remove_all_with(
        user, [](const facts::regula_zastosowana&) { return true; });
}

}  // namespace qorm::inference
