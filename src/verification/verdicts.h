// The verdicts of the verification that the rule-base and model-base loads ask for. Until the
// verification is built, each succeeds and finds nothing.
#pragma once

#include "verification/session.h"

namespace qorm::verification {

// The rule base: external and internal inconsistencies, redundancies.
bool testuj_sprzecznosc_1z(Session& s);
bool testuj_sprzecznosc_1w(Session& s);
bool testuj_nadmiar_p(Session& s);

// The model base alone, and models with rules.
bool informuj_sprzecznosc_mz(Session& s);
bool informuj_sprzecznosc_mr(Session& s);

}  // namespace qorm::verification
