// Explanations of applied and skipped rules, and the listings of exclusive conditions.
#pragma once

#include <string>

#include "inference/session.h"
#include "store/bases.h"

namespace qorm::inference {

// Explains that rule rule_no gave k (its conclusion, or the negated goal) the contribution cf,
// in the report and the step dialog "Rule explanation", when its display semaphore is 1.
// Succeeds silently for a rule of semaphore 0 concluding k; fails otherwise.
bool wyjasnienie_regula(Session& s, int rule_no, const std::string& k,
                        const facts::Strings& conditions, double cf);
// The same for the rule r itself, without looking it up by its number: the same answer while
// rule numbers are unique, as chaining requires.
bool wyjasnienie_regula(Session& s, const facts::rule& r, const std::string& k,
                        const facts::Strings& conditions, double cf);

// Reports that disjunctive rule rule_no is skipped because its condition CF and its rule CF are
// both <= 0, when its display semaphore is 1. Succeeds silently for semaphore 0; fails otherwise.
bool wyjasnienie_regula_dysjunktywna_pomijana(Session& s, int rule_no, double condition_cf);
// The same for the rule r itself, as its wyjasnienie_regula.
bool wyjasnienie_regula_dysjunktywna_pomijana(Session& s, const facts::rule& r,
                                              double condition_cf);

// Each condition as "    name": in the report and as a dialog line; as a dialog line only.
void pokazanie_listy_warunkow_wyklu(Session& s, const facts::Strings& conditions);
void pokazanie_listy_warunkow_nieukonkretnionych(Session& s, const facts::Strings& conditions);

}  // namespace qorm::inference
