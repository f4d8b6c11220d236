// What a loaded rule base and model base get derived from them.
#include "store/base_derivations.h"

#include "store/askable_conditions.h"
#include "store/lists.h"
#include "store/model_base.h"
#include "store/model_lists.h"
#include "store/rule_base.h"
#include "store/rule_groups.h"

namespace qorm::store {

// The same computed list feeds both stores, so the display list and the stored askable conditions
// always agree.
void derive_askable_conditions(Session& s) {
  const facts::Strings askable = wyznacz_warunki_dopytywalne(s);
  pamietaj_liste_dopytywalnych(s, askable);
  pamietaj_warunki_dopytywalne(s, askable);
}

// Every list the model base reduced or extended is cleared first, so none of it survives; without
// a rule base they stay empty.
void derive_askables_without_models(Session& s) {
  kasowanie_dopytywalny(s);
  kasowanie_dopytywalnych_dla_wyswietlania(s);
  kasowanie_listy_warunkow_i_argumentow_dopytywalnych(s);
  kasowanie_argumentow_dopytywalnych(s);
  kasowanie_listy_wnioskow_modeli(s);
  kasowanie_listy_wynikow_modeli(s);
  kasowanie_listy_warunkow_stosowania(s);
  if (!s.store.nazwa_re.empty()) derive_askable_conditions(s);
}

void group_rules(Session& s) {
  tworz_listy_numerow_regul_dysjunktywnych(s);
  tworz_listy_numerow_regul_kumulatywnych(s);
}

// The four model lists are always stored; the three askable steps run in order and stop at the
// first one that fails.
bool derive_model_lists(Session& s) {
  wyznacz_i_pamietaj_argumenty_modeli(s);
  wyznacz_i_pamietaj_wnioski_modeli(s);
  wyznacz_i_pamietaj_warunki_stosowania_modeli(s);
  wyznacz_i_pamietaj_wyniki_modeli(s);
  return redukuj_warunki_dopytywalne(s) && wyznacz_dopytywalne_zmienne(s) &&
         wyznacz_warunki_i_argumenty_dopytywalne(s);
}

}  // namespace qorm::store
