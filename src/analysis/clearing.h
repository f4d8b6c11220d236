// The clearing of the working tables of the knowledge-base analysis.
#pragma once

#include "analysis/session.h"

namespace qorm::analysis {

void kasowanie_opcja(Session& s);
void kasowanie_regula_do_testowania(Session& s);
void kasowanie_regula_do_generowania_prawdy(Session& s);
void kasowanie_wykluczenie(Session& s);
void kasowanie_wykluczenie_do_jednego(Session& s);
void kasowanie_wykluczenie_do_zadnego(Session& s);
void kasowanie_lista_war_stos_modeli_o_tych_samych_wynikach(Session& s);

}  // namespace qorm::analysis
