// Completion of an exact constraint once one member has a CF: exactly one member is true.
#pragma once

#include <string>

#include "inference/session.h"
#include "store/bases.h"

namespace qorm::inference {

// Over the remaining members held in `lista_bez_warunku`. Mode -1.0 (k is true): every remaining
// member not yet at -1 gets -1 and its negation 1; succeeds. Mode 1.0 (k is false): k is recorded
// at -1 and the user is asked for the remaining members without a CF until one is 1, each member
// until its answer is 1 or -1; fails when k already has a resultant or when no member is answered
// 1. Any other mode fails.
bool pamietaj_warunki_pozostale(Session& s, const std::string& k, double mode);

// The questions of mode 1.0, over the members still without a CF.
bool pamietaj_warunki_pozostale_dalej(Session& s, const facts::Strings& members);

// Sets the members after the one answered 1 to -1 (without their negations).
void pamietaj_warunki_pozostale_koniec(Session& s, const facts::Strings& members);
void ustaw_pozostale_cf(Session& s, const facts::Strings& members);

// A member answered -1 of a two-member exact constraint makes its partner 1 (without negation).
// Fails only for a two-member constraint that lists the condition twice.
bool pamietaj_dychotomiczne(Session& s, const std::string& condition, double cf);

}  // namespace qorm::inference
