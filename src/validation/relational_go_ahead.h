// The go-ahead check of relational models: a relational model that concludes a condition of a
// cumulative or disjunctive rule must have the go-ahead condition "No condition".
#pragma once

#include <string>

#include "validation/session.h"

namespace qorm::validation {

// With a model base loaded, tests every relational basic model and then every relational
// extended model whose go-ahead condition is not "No condition". The first violation is
// reported in the message window, the report text and a note, and unloads both the model base
// and the rule base. Always succeeds.
void testuj_warunki_stosowania_modeli_relacyjnych(Session& s);

// Succeed when no rule of a cumulative group (a conclusion of two or more rules) has
// `conclusion` among its conditions; otherwise report the first such rule for model `number`,
// unload the model and rule bases, and fail.
bool warunek_dla_kumulatywnych(Session& s, int number, const std::string& conclusion);
// The same for the rules of the disjunctive groups, whatever their size.
bool warunek_dla_dysjunktywnych(Session& s, int number, const std::string& conclusion);

}  // namespace qorm::validation
