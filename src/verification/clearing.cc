// The clearing of the verdicts, findings and working tables of the verification.
#include "verification/clearing.h"

#include "verification/diagnosed_tests.h"

namespace qorm::verification {
namespace {

// Removes the verdict flag "YES"; a verdict test records its flag only while none is there, so
// one removal clears it.
void remove_yes(FactTable<facts::Str>& flag) {
  // Only a fact whose value equals "YES" is removed; any other fact of the flag table stays.
  flag.remove_first([](const facts::Str& f) { return f.value == "YES"; });
}

}  // namespace

void kasowanie_rozszerzenie(Session& s) { s.verification.rozszerzenie.clear(); }
// Clears the findings together with the record, kept under kExternalTest, that they have been
// diagnosed.
void kasowanie_sprzecz_1z(Session& s) {
  s.verification.sprzecznosc_1z.clear();
  s.verification.reguly_sprzeczne.clear();
  forget_diagnosed(s, kExternalTest);
}
// Clears two tables but, unlike the clearing above, forgets no diagnosed record.
void kasowanie_sprzecz_1w(Session& s) {
  s.verification.sprzecznosc_1_w.clear();
  s.verification.sprzecznosc_1w.clear();
}
void kasowanie_regula_splaszczona_1w(Session& s) { s.verification.regula_splaszczona_1w.clear(); }
void kasowanie_para_splaszczona_n1(Session& s) { s.verification.para_splaszczona_n1.clear(); }
void kasowanie_jest_nadmiar(Session& s) { s.verification.jest_nadmiar.clear(); }
void kasowanie_nadmiar_n1(Session& s) { s.verification.reguly_nadmiarowe_n1.clear(); }
// Each of the three model clearings empties its findings table, removes only the "YES" flag of its
// verdict table, and passes the same kModelTest to forget_diagnosed.
void kasowanie_model_arytmetyczny_sprzeczny(Session& s) {
  s.verification.model_arytmetyczny_sprzeczny.clear();
  remove_yes(s.verification.model_aryt_sprzeczny);
  forget_diagnosed(s, kModelTest);
}
void kasowanie_model_arytmetyczny_sprzeczny_gleboko(Session& s) {
  s.verification.model_arytmetyczny_sprzeczny_gleboko.clear();
  remove_yes(s.verification.model_sprzeczny_gleboko);
  forget_diagnosed(s, kModelTest);
}
void kasowanie_model_relacyjny_sprzeczny(Session& s) {
  s.verification.model_relacyjny_sprzeczny.clear();
  // The relational clearing alone also empties relational_model_cycle.
  s.verification.relational_model_cycle.clear();
  remove_yes(s.verification.model_rela_sprzeczny);
  forget_diagnosed(s, kModelTest);
}
void kasowanie_modeli_i_regul_sprzecznych(Session& s) {
  s.verification.modele_i_reguly_sprzeczne.clear();
  s.verification.sprzecznosc_mr.clear();
  forget_diagnosed(s, kJointModelTest);
}

// No kasowanie function touches stopped_test or counted_findings, so these two tables are emptied
// only here.
void clear_stopped_tests(Session& s) {
  s.verification.stopped_test.clear();
  s.verification.counted_findings.clear();
}

}  // namespace qorm::verification
