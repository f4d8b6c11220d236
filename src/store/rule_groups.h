// The rule groups of a loaded rule base: the pending rules of each conclusion, cumulative or
// disjunctive, and the rules by each of their conditions.
#pragma once

#include <string>

#include "store/session.h"

namespace qorm::store {

// Add, in rule-table order, one pending list per conclusion that has none yet: every rule of a
// conclusion not declared disjunctive (respectively declared so), in rule-table order.
void tworz_listy_numerow_regul_kumulatywnych(Session& s);
void tworz_listy_numerow_regul_dysjunktywnych(Session& s);
void kasowanie_lista_numerow_regul_kumulatywnych(Session& s);
void kasowanie_lista_numerow_regul_dysjunktywnych(Session& s);

// The numbers of the rules that have `condition` among their conditions, once per occurrence, in
// rule-table order, as of the last building of the cumulative lists. Valid until the next one.
const facts::Ints& rules_with_condition(const Session& s, const std::string& condition);

}  // namespace qorm::store
