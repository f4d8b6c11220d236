// The reduction of the rule groups as rules contribute, and the re-arming of rules that have fired.
#include "inference/rule_groups.h"

#include <algorithm>

#include "store/rule_groups.h"

namespace qorm::inference {
namespace {

bool reduce(store::PendingLists& table, const std::string& k, int rule_no) {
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

bool redukuj_liste_regul_kumulatywnych(Session& s, const std::string& k, int rule_no) {
  return reduce(s.store.lista_numerow_regul_kumulatywnych, k, rule_no);
}

bool redukuj_liste_regul_dysjunktywnych(Session& s, const std::string& k, int rule_no) {
  return reduce(s.store.lista_numerow_regul_dysjunktywnych, k, rule_no);
}

void skasuj_zastosowane_reguly(Session& s, int rule_no, const std::string& k, double x) {
  skasuj_zastosowane_reguly(s, rule_no, k, x, store::rules_with_condition(s, k));
}

void skasuj_zastosowane_reguly(Session& s, int rule_no, const std::string& k, double x,
                               const facts::Ints& users) {
  if (s.inference.prbd.contains_with(
          k, [&](const facts::prbd& p) { return p.rule_no == rule_no && p.contribution == x; }))
    return;
  for (int user : users)
    s.inference.regula_zastosowana.remove_all_with(
        user, [](const facts::regula_zastosowana&) { return true; });
}

}  // namespace qorm::inference
