// The candidate hypotheses of a backward consultation.
#include "backward/hypothesis_candidates.h"

#include <vector>

#include "store/lists.h"
#include "store/model_lists.h"

namespace qorm::backward {
namespace {

std::optional<facts::Strings> recorded(const FactTable<facts::StrList>& table) {
  const facts::StrList* list = table.first();
  if (list == nullptr) return std::nullopt;
  return list->items;
}

// With a model base the conditions are subtracted as written, so that a conclusion which rules
// use only negated stays a candidate; without one the recorded conditions, stripped of their
// leading "n", are subtracted.
std::optional<facts::Strings> narrow_sense(Session& s, bool model_base) {
  if (model_base) {
    const std::optional<facts::Strings> conclusions = wyznacz_liste_wnioskow_regul_i_modeli(s);
    if (!conclusions) return std::nullopt;
    return store::roznica_zbiorow(*conclusions, wyznacz_liste_warunkow(s));
  }
  const std::optional<facts::Strings> conclusions = recorded(s.store.lista_wnioskow_regul);
  const std::optional<facts::Strings> conditions = recorded(s.store.lista_warunkow);
  if (!conclusions || !conditions) return std::nullopt;
  return store::roznica_zbiorow(*conclusions, *conditions);
}

std::optional<facts::Strings> wide_sense(Session& s, bool model_base) {
  if (model_base) return wyznacz_liste_wnioskow_regul_i_modeli(s);
  return recorded(s.store.lista_wnioskow_regul);
}

}  // namespace

facts::Strings wyznacz_liste_warunkow(Session& s) {
  std::vector<facts::Strings> lists;
  s.store.rule.walk([&](const facts::rule& r) { lists.push_back(r.conditions); });
  return store::redukuj(store::usuniecie_list_wewnetrznych(lists));
}

std::optional<facts::Strings> wyznacz_liste_wnioskow_regul_i_modeli(Session& s) {
  const std::optional<facts::Strings> rule_conclusions = recorded(s.store.lista_wnioskow_regul);
  if (!rule_conclusions) return std::nullopt;
  store::wyznacz_i_pamietaj_wnioski_modeli(s);
  return store::dolacz(*rule_conclusions, *recorded(s.store.lista_wnioskow_modeli));
}

std::optional<facts::Strings> candidate_hypotheses(Session& s, bool narrow) {
  const bool model_base = !s.store.nazwa_mo.empty();
  const std::optional<facts::Strings> candidates =
      narrow ? narrow_sense(s, model_base) : wide_sense(s, model_base);
  if (!candidates) return std::nullopt;
  return store::sortuj(*candidates);
}

}  // namespace qorm::backward
