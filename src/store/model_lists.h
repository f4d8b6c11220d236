// The lists derived from a model base: model names, the display list, askable arguments.
#pragma once

#include "store/session.h"

namespace qorm::store {

// Each stores its list in place of the one before: the answers of a model view without repeats
// (the last occurrence of each name kept), in the view's order.
void wyznacz_i_pamietaj_argumenty_modeli(Session& s);           // lista_argumentow_modeli
void wyznacz_i_pamietaj_wnioski_modeli(Session& s);             // lista_wnioskow_modeli
void wyznacz_i_pamietaj_warunki_stosowania_modeli(Session& s);  // lista_warunkow_stosowania
void wyznacz_i_pamietaj_wyniki_modeli(Session& s);              // lista_wynikow_modeli

// The display list: the askable conditions of the rule base that no relational model concludes,
// sorted. Fails when the rule base's askable conditions have not been stored.
bool redukuj_warunki_dopytywalne(Session& s);

// The askable arguments, sorted: names the models use as arguments, coefficients, variables or
// go-ahead conditions that are not numeric constants, "No condition" or negated names, and that
// no model yields and no rule concludes. Fails without a rule base or its conclusions list.
bool wyznacz_dopytywalne_zmienne(Session& s);

// The askable arguments and the display list joined, without repeats, sorted. Fails when either
// list has not been stored.
bool wyznacz_warunki_i_argumenty_dopytywalne(Session& s);

// Succeeds when every known argument of the loaded model base is an askable argument (or when
// there is no model base or no list of askable arguments). Otherwise names the others in the
// message window and a note, unloads the model base and fails.
bool testowanie_dopytywalnosci_argumentow(Session& s);

}  // namespace qorm::store
