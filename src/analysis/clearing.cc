// The clearing of the working tables of the knowledge-base analysis.
#include "analysis/clearing.h"

namespace qorm::analysis {

// Each of these functions empties exactly one table of the session's analysis state and leaves
// every other table as it was.
void kasowanie_opcja(Session& s) { s.analysis.opcja.clear(); }
void kasowanie_regula_do_testowania(Session& s) { s.analysis.regula_do_testowania.clear(); }
// The exclusivity run clears this table together with the rules-under-test table, since both are
// refilled with the same lists.
void kasowanie_regula_do_generowania_prawdy(Session& s) {
  s.analysis.regula_do_generowania_prawdy.clear();
}
void kasowanie_wykluczenie(Session& s) { s.analysis.wykluczenie.clear(); }
void kasowanie_wykluczenie_do_jednego(Session& s) { s.analysis.wykluczenie_do_jednego.clear(); }
void kasowanie_wykluczenie_do_zadnego(Session& s) { s.analysis.wykluczenie_do_zadnego.clear(); }
void kasowanie_lista_war_stos_modeli_o_tych_samych_wynikach(Session& s) {
  s.analysis.lista_war_stos_modeli_o_tych_samych_wynikach.clear();
}

}  // namespace qorm::analysis
