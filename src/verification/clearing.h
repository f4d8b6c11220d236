// The clearing of the verdicts, findings and working tables of the verification: each removes
// every fact of the tables it names (a model verdict only its one "YES" flag), and with the
// findings of a test the record that they have been diagnosed.
#pragma once

#include "verification/session.h"

namespace qorm::verification {

void kasowanie_rozszerzenie(Session& s);
void kasowanie_sprzecz_1z(Session& s);
void kasowanie_sprzecz_1w(Session& s);
void kasowanie_regula_splaszczona_1w(Session& s);
void kasowanie_para_splaszczona_n1(Session& s);
void kasowanie_jest_nadmiar(Session& s);
void kasowanie_nadmiar_n1(Session& s);
void kasowanie_model_arytmetyczny_sprzeczny(Session& s);
void kasowanie_model_arytmetyczny_sprzeczny_gleboko(Session& s);
void kasowanie_model_relacyjny_sprzeczny(Session& s);
void kasowanie_modeli_i_regul_sprzecznych(Session& s);

// The tests stopped before their end, and the counts of findings beyond those the reports list.
void clear_stopped_tests(Session& s);

}  // namespace qorm::verification
