// The reduction of the rule groups as rules contribute, and the re-arming of rules that have fired.
#include "inference/rule_groups.h"

#include "store/rule_groups.h"
#include "store/rule_names.h"

namespace qorm::inference {
namespace {

bool reduce(store::PendingLists& lists, const ResultantTable& names, NameId k, int rule_no) {
  const store::RuleNames* numbered = names.numbered_from();
  if (numbered != nullptr && k < numbered->names())
    return lists.reduce_first(*numbered, k, rule_no);
  return lists.reduce_first(names.name(k), rule_no);
}

}  // namespace

// Only K's first list counts, and only when it holds the rule; reduced, it moves to the end.
bool redukuj_liste_regul_kumulatywnych(Session& s, const std::string& k, int rule_no) {
  return s.store.lista_numerow_regul_kumulatywnych.reduce_first(k, rule_no);
}

bool redukuj_liste_regul_dysjunktywnych(Session& s, const std::string& k, int rule_no) {
  return s.store.lista_numerow_regul_dysjunktywnych.reduce_first(k, rule_no);
}

bool redukuj_liste_regul_kumulatywnych(Session& s, NameId k, int rule_no) {
  return reduce(s.store.lista_numerow_regul_kumulatywnych, s.inference.wypadkowa_prbd, k, rule_no);
}

bool redukuj_liste_regul_dysjunktywnych(Session& s, NameId k, int rule_no) {
  return reduce(s.store.lista_numerow_regul_dysjunktywnych, s.inference.wypadkowa_prbd, k, rule_no);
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
