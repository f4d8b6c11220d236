// Temporary stand-ins for operations being written on other branches.
#include "shell/pending_neighbours.h"

namespace qorm::shell {

// Each kasowanie_ function only empties the table or tables it names in the session and returns
// nothing. Calling one on an already empty table leaves it empty.
void kasowanie_dregula(Session& s) { s.store.rule.clear(); }
void kasowanie_fakt(Session& s) { s.store.fact.clear(); }
// Both name tables are emptied together, so the short name and the full name of the rule base
// cannot be left disagreeing.
void kasowanie_nazwy_re(Session& s) { s.store.nazwa_re.clear(); s.store.nazwa_re_pelna.clear(); }
void kasowanie_listy_warunkow(Session& s) { s.store.lista_warunkow.clear(); }
void kasowanie_listy_wnioskow_regul(Session& s) { s.store.lista_wnioskow_regul.clear(); }
void kasowanie_dopytywalnych_dla_wyswietlania(Session& s) { s.store.lista_wszystkich_dopytywalnych_dla_wyswietlania.clear(); }
void kasowanie_listy_warunkow_i_argumentow_dopytywalnych(Session& s) { s.store.lista_warunkow_i_argumentow_dopytywalnych.clear(); }
// dopytywalny and lista_warunkow_dopytywalnych are always emptied in the same call.
void kasowanie_dopytywalny(Session& s) { s.store.dopytywalny.clear(); s.store.lista_warunkow_dopytywalnych.clear(); }
void kasowanie_dmodel(Session& s) { s.store.model_b.clear(); }
void kasowanie_dmodel_r(Session& s) { s.store.model_e.clear(); }
void kasowanie_dmodel_liniowy(Session& s) { s.store.model_lin.clear(); }
void kasowanie_dmodel_wielomianowy(Session& s) { s.store.model_poly.clear(); }
void kasowanie_m_fakt(Session& s) { s.store.m_fact.clear(); }
void kasowanie_argument_znany(Session& s) { s.store.argument_known.clear(); }
void kasowanie_modele_ekskluzywne(Session& s) { s.store.exclusive_models.clear(); }
void kasowanie_nazwy_mo(Session& s) { s.store.nazwa_mo.clear(); }
void kasowanie_argumentow_dopytywalnych(Session& s) { s.store.lista_argumentow_dopytywalnych.clear(); }
void kasowanie_listy_warunkow_stosowania(Session& s) { s.store.lista_warunkow_stosowania.clear(); }
void kasowanie_listy_wnioskow_modeli(Session& s) { s.store.lista_wnioskow_modeli.clear(); }
void kasowanie_listy_wynikow_modeli(Session& s) { s.store.lista_wynikow_modeli.clear(); }
// This one clears a table of s.inference, not s.store, even though it sits among the store
// clearers.
void kasowanie_zmienna_ustalona(Session& s) { s.inference.zmienna_ustalona.clear(); }
void kasowanie_dogranicz(Session& s) { s.store.constraint.clear(); }
void kasowanie_nazwy_og(Session& s) { s.store.nazwa_og.clear(); }
void kasowanie_dogranicz_p(Session& s) { s.store.constraint_u.clear(); }
void kasowanie_nazwy_op(Session& s) { s.store.nazwa_op.clear(); }
void kasowanie_drada(Session& s) { s.store.advice.clear(); }
void kasowanie_nazwy_ra(Session& s) { s.store.nazwa_ra.clear(); }
// Graphics entries and the ngraphics table are emptied together; the sound clearer below does the
// same pair-wise with sounds and nsounds.
void kasowanie_dgrafika(Session& s) { s.store.graphics.clear(); s.store.ngraphics.clear(); }
void kasowanie_nazwy_gr(Session& s) { s.store.nazwa_gr.clear(); }
void kasowanie_dmelodie(Session& s) { s.store.sounds.clear(); s.store.nsounds.clear(); }
void kasowanie_nazwy_me(Session& s) { s.store.nazwa_me.clear(); }
// Returns an empty list, so a caller that stores it stores nothing. The two pamietaj_ functions
// below ignore their list and change no state.
facts::Strings wyznacz_warunki_dopytywalne(Session&) { return {}; }
void pamietaj_liste_dopytywalnych(Session&, const facts::Strings&) {}
void pamietaj_warunki_dopytywalne(Session&, const facts::Strings&) {}
// Every bool check from here to testowanie_dopytywalnosci_argumentow and on through the validation
// group returns true whatever the session holds. A caller that stops a load on false therefore
// always goes on.
bool testowanie_dopytywalnosci_faktow(Session&) { return true; }
bool wyznacz_i_pamietaj_argumenty_modeli(Session&) { return true; }
bool wyznacz_i_pamietaj_wnioski_modeli(Session&) { return true; }
bool wyznacz_i_pamietaj_warunki_stosowania_modeli(Session&) { return true; }
bool wyznacz_i_pamietaj_wyniki_modeli(Session&) { return true; }
bool redukuj_warunki_dopytywalne(Session&) { return true; }
bool wyznacz_dopytywalne_zmienne(Session&) { return true; }
bool wyznacz_warunki_i_argumenty_dopytywalne(Session&) { return true; }
bool wnioski_modeli_a_wnioski_regul(Session&) { return true; }
bool testowanie_dopytywalnosci_argumentow(Session&) { return true; }
bool testuj_numery_regul(Session&) { return true; }
// The void checks in this group have empty bodies: they neither change the session nor report
// anything.
void wykrywanie_warunkow_pojedynczych(Session&) {}
bool testuj_numery_modeli(Session&) { return true; }
void testuj_cf_modeli_arytmetycznych_rozwinietych(Session&) {}
void testuj_cf_modeli_arytmetycznych_elementarnych_1(Session&) {}
void testuj_cf_modeli_arytmetycznych_elementarnych_2(Session&) {}
void testuj_cf_modeli_liniowych(Session&) {}
void testuj_cf_modeli_relacyjnych_elementarnych(Session&) {}
void testuj_cf_modeli_relacyjnych_rozwinietych(Session&) {}
void testuj_cf_modeli_wielomianowych(Session&) {}
void testuj_operacje_relacje_modeli_elementarnych(Session&) {}
void testuj_operacje_relacje_modeli_rozwinietych(Session&) {}
void testuj_listy_modeli_liniowych(Session&) {}
void testuj_listy_modeli_wielomianowych(Session&) {}
void wykrywanie_modeli_tautologicznych(Session&) {}
void testuj_warunki_stosowania_modeli_relacyjnych(Session&) {}
void wykrywanie_ograniczen_pojedynczych(Session&) {}
void wykrywanie_ograniczen_pojedynczych_p(Session&) {}
bool kontrola_dopytywalnosci_ograniczen(Session&) { return true; }
bool kontrola_dopytywalnosci_ograniczen_p(Session&) { return true; }
bool testuj_numery_ograniczen_dokladnych(Session&) { return true; }
bool testuj_numery_ograniczen_niepewnych(Session&) { return true; }
bool sa_pliki_rad(Session&) { return true; }
bool sa_pliki_grafiki(Session&) { return true; }
bool sa_pliki_melodii(Session&) { return true; }
bool testuj_numery_rad(Session&) { return true; }
// These four clear tables of s.inference, which is where consultation results are kept, as opposed
// to the loaded bases in s.store.
void kasowanie_listy_bez_warunku(Session& s) { s.inference.lista_bez_warunku.clear(); }
void kasowanie_model_stosowany(Session& s) { s.inference.model_stosowany.clear(); }
void kasowanie_prbd(Session& s) { s.inference.prbd.clear(); }
void kasowanie_wypadkowa_prbd(Session& s) { s.inference.wypadkowa_prbd.clear(); }
// Both list builders do nothing, and sprawdz_warunki_startowe_modeli below always returns true.
void tworz_listy_numerow_regul_dysjunktywnych(Session&) {}
void tworz_listy_numerow_regul_kumulatywnych(Session&) {}
bool sprawdz_warunki_startowe_modeli(Session&) { return true; }
void generuj_etykiety(Session&) {}
// Each jest_baza_ returns the value of the first fact in its name table exactly as stored, which
// may be a full path. It returns "" when the table is empty, so an empty result is how a caller
// sees that no base of that kind is loaded.
std::string jest_baza_mo(Session& s) { return s.store.nazwa_mo.empty() ? "" : s.store.nazwa_mo.first()->value; }
std::string jest_baza_og(Session& s) { return s.store.nazwa_og.empty() ? "" : s.store.nazwa_og.first()->value; }
std::string jest_baza_op(Session& s) { return s.store.nazwa_op.empty() ? "" : s.store.nazwa_op.first()->value; }
std::string jest_baza_ra(Session& s) { return s.store.nazwa_ra.empty() ? "" : s.store.nazwa_ra.first()->value; }
std::string jest_baza_gr(Session& s) { return s.store.nazwa_gr.empty() ? "" : s.store.nazwa_gr.first()->value; }
std::string jest_baza_me(Session& s) { return s.store.nazwa_me.empty() ? "" : s.store.nazwa_me.first()->value; }

}  // namespace qorm::shell
