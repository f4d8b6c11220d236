// The clearing operations of the load sequences and the chaining start.
#include "shell/clearing.h"
#include "validation/unique_numbers.h"

namespace qorm::shell {
namespace {

// Removes the verdict flag "YES"; a verdict test records its flag only while none is there, so
// one removal clears it.
void remove_yes(FactTable<facts::Str>& flag) {
  // Only the first fact equal to "YES" goes; facts of the flag table with any other value stay.
  flag.remove_first([](const facts::Str& f) { return f.value == "YES"; });
}

}  // namespace

// Each of these empties its whole shell table; on a table that is already empty nothing changes.
void kasowanie_blad(Session& s) { s.shell.blad.clear(); }
void kasowanie_jestem_tu(Session& s) { s.shell.jestem_tu.clear(); }
void kasowanie_wyroznik(Session& s) { s.shell.wyroznik.clear(); }
void kasowanie_opis(Session& s) { s.shell.opis.clear(); }
void kasowanie_szczegolowosc(Session& s) { s.shell.szczegolowosc.clear(); }
void kasowanie_pojedynczy_warunek(Session& s) { s.shell.pojedynczy_warunek.clear(); }
void kasowanie_model_tautologiczny(Session& s) { s.shell.model_tautologiczny.clear(); }

void kasowanie_rozszerzenie(Session& s) { s.verification.rozszerzenie.clear(); }
// Empties the declared disjunctive conclusions of the loaded rule base, the table the chaining
// test fills with {"d"}.
void kasowanie_dysjunkt(Session& s) { s.store.disjunctive_rule.clear(); }
// The finding and its list of conflicting rules are emptied together, so no list outlives the
// finding it belongs to.
void kasowanie_sprzecz_1z(Session& s) {
  s.verification.sprzecznosc_1z.clear();
  s.verification.reguly_sprzeczne.clear();
}
// Two tables whose names differ only by an underscore are both emptied here.
void kasowanie_sprzecz_1w(Session& s) {
  s.verification.sprzecznosc_1_w.clear();
  s.verification.sprzecznosc_1w.clear();
}
void kasowanie_regula_splaszczona_1w(Session& s) { s.verification.regula_splaszczona_1w.clear(); }
void kasowanie_para_splaszczona_n1(Session& s) { s.verification.para_splaszczona_n1.clear(); }
void kasowanie_jest_nadmiar(Session& s) { s.verification.jest_nadmiar.clear(); }
void kasowanie_nadmiar_n1(Session& s) { s.verification.reguly_nadmiarowe_n1.clear(); }

void kasowanie_duplikat_nazwy_mo(Session& s) { s.store.duplikat_nazwy_mo.clear(); }
// Empties the same table as kasowanie_lista_argumentow_modelu_arytmetycznego below, so callers get
// the same effect from either name.
void kasowanie_listy_argumentow_modeli(Session& s) {
  s.store.lista_argumentow_modelu_arytmetycznego.clear();
}
void kasowanie_lista_argumentow_modelu_arytmetycznego(Session& s) {
  s.store.lista_argumentow_modelu_arytmetycznego.clear();
}
// Here and in the next two model verdicts, the finding table is emptied whole while its flag table
// loses only its first "YES" fact.
void kasowanie_model_arytmetyczny_sprzeczny(Session& s) {
  s.verification.model_arytmetyczny_sprzeczny.clear();
  remove_yes(s.verification.model_aryt_sprzeczny);
}
void kasowanie_model_arytmetyczny_sprzeczny_gleboko(Session& s) {
  s.verification.model_arytmetyczny_sprzeczny_gleboko.clear();
  remove_yes(s.verification.model_sprzeczny_gleboko);
}
void kasowanie_model_relacyjny_sprzeczny(Session& s) {
  s.verification.model_relacyjny_sprzeczny.clear();
  remove_yes(s.verification.model_rela_sprzeczny);
}
// The joint model-and-rule finding and sprzecznosc_mr go together, so a new joint diagnosis starts
// with neither.
void kasowanie_modeli_i_regul_sprzecznych(Session& s) {
  s.verification.modele_i_reguly_sprzeczne.clear();
  s.verification.sprzecznosc_mr.clear();
}
void kasowanie_opcja(Session& s) { s.analysis.opcja.clear(); }

// Each constraint clearing empties one table of s.constraints; the p and pp tables are separate
// and each needs its own call.
void kasowanie_sprzecz_2(Session& s) { s.constraints.sprzecznosc_2.clear(); }
void kasowanie_sprzecz_2p(Session& s) { s.constraints.sprzecznosc_2p.clear(); }
void kasowanie_regula_splaszczona_s2p(Session& s) { s.constraints.regula_splaszczona_s2p.clear(); }
void kasowanie_regula_splaszczona_s2pp(Session& s) {
  s.constraints.regula_splaszczona_s2pp.clear();
}
void kasowanie_nadmiar_2p(Session& s) { s.constraints.reguly_nadmiarowe_n2p.clear(); }
void kasowanie_nadmiar_2pp(Session& s) { s.constraints.reguly_nadmiarowe_n2pp.clear(); }
void kasowanie_regula_splaszczona_n2p(Session& s) { s.constraints.regula_splaszczona_n2p.clear(); }
void kasowanie_regula_splaszczona_n2pp(Session& s) {
  s.constraints.regula_splaszczona_n2pp.clear();
}
void kasowanie_zbadany_wniosek_p(Session& s) { s.constraints.zbadany_wniosek_p.clear(); }
void kasowanie_zbadany_wniosek_pp(Session& s) { s.constraints.zbadany_wniosek_pp.clear(); }

// These touch only s.inference tables, so clearing consultation state leaves the loaded bases in
// s.store as they are.
void kasowanie_blad_wykluczajacych(Session& s) { s.inference.blad_wykluczajacych.clear(); }
void kasowanie_etykiety(Session& s) { s.inference.etykieta.clear(); }
void kasowanie_lista_numerow_regul_kumulatywnych(Session& s) {
  s.inference.lista_numerow_regul_kumulatywnych.clear();
}
void kasowanie_lista_numerow_regul_dysjunktywnych(Session& s) {
  s.inference.lista_numerow_regul_dysjunktywnych.clear();
}
void kasowanie_regula_zastosowana(Session& s) { s.inference.regula_zastosowana.clear(); }
void kasowanie_wnioski(Session& s) { s.inference.wniosek.clear(); }
void kasowanie_zadeklarowane_wykluczajace_p(Session& s) {
  s.inference.zadeklarowane_wykluczajace_p.clear();
}

}  // namespace qorm::shell
