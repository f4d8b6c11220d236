// The rule groups of a loaded rule base: the pending rules of each conclusion, cumulative or
// disjunctive, and the rules by each of their conditions.
#pragma once

#include "store/session.h"

namespace qorm::store {

// Add, in rule-table order, one pending list per conclusion that has none yet: every rule of a
// conclusion not declared disjunctive (respectively declared so), in rule-table order.
void tworz_listy_numerow_regul_kumulatywnych(Session& s);
void tworz_listy_numerow_regul_dysjunktywnych(Session& s);
void kasowanie_lista_numerow_regul_kumulatywnych(Session& s);
void kasowanie_lista_numerow_regul_dysjunktywnych(Session& s);

}  // namespace qorm::store
