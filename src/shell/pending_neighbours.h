// Temporary stand-ins for operations of the store, the validation, the inference core and the
// shared dialogs that are being written now; each goes when its branch is merged.
#pragma once

#include <string>

#include "session/session.h"
#include "store/fact_file.h"

namespace qorm::shell {

// Store.
void kasowanie_dregula(Session& s);
// Declared in the same order as the definitions in pending_neighbours.cc, grouped by the part of
// the program each group serves.
void kasowanie_fakt(Session& s);
// Empties both the rule-base name table and its full-name table in one call.
void kasowanie_nazwy_re(Session& s);
void kasowanie_listy_warunkow(Session& s);
void kasowanie_listy_wnioskow_regul(Session& s);
void kasowanie_dopytywalnych_dla_wyswietlania(Session& s);
void kasowanie_listy_warunkow_i_argumentow_dopytywalnych(Session& s);
// Empties dopytywalny together with lista_warunkow_dopytywalnych, not just the first.
void kasowanie_dopytywalny(Session& s);
void kasowanie_dmodel(Session& s);
void kasowanie_dmodel_r(Session& s);
void kasowanie_dmodel_liniowy(Session& s);
void kasowanie_dmodel_wielomianowy(Session& s);
void kasowanie_m_fakt(Session& s);
void kasowanie_argument_znany(Session& s);
void kasowanie_modele_ekskluzywne(Session& s);
void kasowanie_nazwy_mo(Session& s);
void kasowanie_argumentow_dopytywalnych(Session& s);
void kasowanie_listy_warunkow_stosowania(Session& s);
void kasowanie_listy_wnioskow_modeli(Session& s);
void kasowanie_listy_wynikow_modeli(Session& s);
// Unlike its neighbours, this clears a table held in s.inference rather than s.store.
void kasowanie_zmienna_ustalona(Session& s);
void kasowanie_dogranicz(Session& s);
void kasowanie_nazwy_og(Session& s);
void kasowanie_dogranicz_p(Session& s);
void kasowanie_nazwy_op(Session& s);
void kasowanie_drada(Session& s);
void kasowanie_nazwy_ra(Session& s);
void kasowanie_dgrafika(Session& s);
void kasowanie_nazwy_gr(Session& s);
void kasowanie_dmelodie(Session& s);
void kasowanie_nazwy_me(Session& s);
// Returns the list by value, and at present it is always empty.
facts::Strings wyznacz_warunki_dopytywalne(Session& s);
// The list is taken by const reference and never altered. Neither of these two functions changes
// the session at present.
void pamietaj_liste_dopytywalnych(Session& s, const facts::Strings& askable);
void pamietaj_warunki_dopytywalne(Session& s, const facts::Strings& askable);
// Callers can treat false as a reason to stop, but every bool function declared in this group
// currently returns true.
bool testowanie_dopytywalnosci_faktow(Session& s);
bool wyznacz_i_pamietaj_argumenty_modeli(Session& s);
bool wyznacz_i_pamietaj_wnioski_modeli(Session& s);
bool wyznacz_i_pamietaj_warunki_stosowania_modeli(Session& s);
bool wyznacz_i_pamietaj_wyniki_modeli(Session& s);
bool redukuj_warunki_dopytywalne(Session& s);
bool wyznacz_dopytywalne_zmienne(Session& s);
bool wyznacz_warunki_i_argumenty_dopytywalne(Session& s);
bool wnioski_modeli_a_wnioski_regul(Session& s);
bool testowanie_dopytywalnosci_argumentow(Session& s);


// Validation.
bool testuj_numery_regul(Session& s);
// The void validation checks give nothing back to the caller, so any result they produce would
// have to be left in the session.
void wykrywanie_warunkow_pojedynczych(Session& s);
bool testuj_numery_modeli(Session& s);
void testuj_cf_modeli_arytmetycznych_rozwinietych(Session& s);
void testuj_cf_modeli_arytmetycznych_elementarnych_1(Session& s);
void testuj_cf_modeli_arytmetycznych_elementarnych_2(Session& s);
void testuj_cf_modeli_liniowych(Session& s);
void testuj_cf_modeli_relacyjnych_elementarnych(Session& s);
void testuj_cf_modeli_relacyjnych_rozwinietych(Session& s);
void testuj_cf_modeli_wielomianowych(Session& s);
void testuj_operacje_relacje_modeli_elementarnych(Session& s);
void testuj_operacje_relacje_modeli_rozwinietych(Session& s);
void testuj_listy_modeli_liniowych(Session& s);
void testuj_listy_modeli_wielomianowych(Session& s);
void wykrywanie_modeli_tautologicznych(Session& s);
void testuj_warunki_stosowania_modeli_relacyjnych(Session& s);
void wykrywanie_ograniczen_pojedynczych(Session& s);
void wykrywanie_ograniczen_pojedynczych_p(Session& s);
bool kontrola_dopytywalnosci_ograniczen(Session& s);
bool kontrola_dopytywalnosci_ograniczen_p(Session& s);
bool testuj_numery_ograniczen_dokladnych(Session& s);
bool testuj_numery_ograniczen_niepewnych(Session& s);
// The three sa_pliki_ checks take only the session and currently return true even when no files
// exist.
bool sa_pliki_rad(Session& s);
bool sa_pliki_grafiki(Session& s);
bool sa_pliki_melodii(Session& s);
bool testuj_numery_rad(Session& s);

// Inference core.
void kasowanie_listy_bez_warunku(Session& s);
void kasowanie_model_stosowany(Session& s);
void kasowanie_prbd(Session& s);
void kasowanie_wypadkowa_prbd(Session& s);
void tworz_listy_numerow_regul_dysjunktywnych(Session& s);
void tworz_listy_numerow_regul_kumulatywnych(Session& s);
bool sprawdz_warunki_startowe_modeli(Session& s);
void generuj_etykiety(Session& s);
// Each jest_baza_ returns the stored first name of its base, or "" when the name table is empty.
std::string jest_baza_mo(Session& s);
std::string jest_baza_og(Session& s);
std::string jest_baza_op(Session& s);
std::string jest_baza_ra(Session& s);
std::string jest_baza_gr(Session& s);
std::string jest_baza_me(Session& s);


}  // namespace qorm::shell
