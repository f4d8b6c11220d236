// The closing checks of a rule-base load: advice on rules with CF 1 and a single condition, and
// the refusal of a rule whose CF is not a number.
#pragma once

#include <string>

#include "validation/session.h"

namespace qorm::validation {

// Records every rule whose CF reads as 1 and that has a single condition in
// `pojedynczy_warunek`; when there is one, writes its advice and offers to show them one by one
// (message boxes, "No" ends it), ending with advice on how to remove them. Changes no base and
// always succeeds.
void wykrywanie_warunkow_pojedynczych(Session& s);

// Records the rule when `conditions` holds exactly one condition, and then fails; succeeds
// without effect for two or more conditions, fails without effect for none.
bool testuj_liczbe_warunkow(Session& s, int number, const std::string& conclusion,
                            const facts::Strings& conditions);

// At the first rule whose CF text does not read as a real, writes a line to the message
// window, unloads the rules and both rule-base names, and shows a note that chaining is
// blocked. Always succeeds.
void wykrywanie_niewlasciwego_cf_reguly(Session& s);

// The test of one rule; succeeds, after reporting and unloading on a fault.
bool poprawne_cf_reguly(Session& s, int number, const std::string& cf);

void kasowanie_pojedynczy_warunek(Session& s);
}  // namespace qorm::validation
