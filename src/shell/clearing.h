// The clearing operations of the load sequences and the chaining start: each removes every fact
// of the tables it names (a model verdict only its one "YES" flag) and always succeeds.
#pragma once

#include "session/session.h"

namespace qorm::shell {

// Shell status facts.
void kasowanie_blad(Session& s);
void kasowanie_jestem_tu(Session& s);
void kasowanie_wyroznik(Session& s);
void kasowanie_opis(Session& s);
void kasowanie_szczegolowosc(Session& s);
void kasowanie_pojedynczy_warunek(Session& s);
void kasowanie_model_tautologiczny(Session& s);

// Rule base: extension, disjunctive declarations and verdicts of the verification.
void kasowanie_rozszerzenie(Session& s);
void kasowanie_dysjunkt(Session& s);  // `disjunctive_rule`, not the chaining table `dysjunkt`
void kasowanie_sprzecz_1z(Session& s);
void kasowanie_sprzecz_1w(Session& s);
void kasowanie_regula_splaszczona_1w(Session& s);
void kasowanie_para_splaszczona_n1(Session& s);
void kasowanie_jest_nadmiar(Session& s);
void kasowanie_nadmiar_n1(Session& s);

// Model base: duplicate numbers, inconsistency findings and their flags.
void kasowanie_duplikat_nazwy_mo(Session& s);
void kasowanie_listy_argumentow_modeli(Session& s);  // `lista_argumentow_modelu_arytmetycznego`
void kasowanie_lista_argumentow_modelu_arytmetycznego(Session& s);
void kasowanie_model_arytmetyczny_sprzeczny(Session& s);
void kasowanie_model_arytmetyczny_sprzeczny_gleboko(Session& s);
void kasowanie_model_relacyjny_sprzeczny(Session& s);
void kasowanie_modeli_i_regul_sprzecznych(Session& s);
void kasowanie_opcja(Session& s);

// Constraint bases: findings of the joint diagnoses.
void kasowanie_sprzecz_2(Session& s);
void kasowanie_sprzecz_2p(Session& s);
void kasowanie_regula_splaszczona_s2p(Session& s);
void kasowanie_regula_splaszczona_s2pp(Session& s);
void kasowanie_nadmiar_2p(Session& s);
void kasowanie_nadmiar_2pp(Session& s);
void kasowanie_regula_splaszczona_n2p(Session& s);
void kasowanie_regula_splaszczona_n2pp(Session& s);
void kasowanie_zbadany_wniosek_p(Session& s);
void kasowanie_zbadany_wniosek_pp(Session& s);

// Consultation state.
void kasowanie_blad_wykluczajacych(Session& s);
void kasowanie_etykiety(Session& s);
void kasowanie_lista_numerow_regul_kumulatywnych(Session& s);
void kasowanie_lista_numerow_regul_dysjunktywnych(Session& s);
void kasowanie_regula_zastosowana(Session& s);
void kasowanie_wnioski(Session& s);
void kasowanie_zadeklarowane_wykluczajace_p(Session& s);

}  // namespace qorm::shell
