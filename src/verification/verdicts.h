// The verdicts of the verification of the model base that its load asks for. Until they are
// built, each succeeds and finds nothing.
#pragma once

#include "verification/session.h"

namespace qorm::verification {

// The model base alone, and models with rules.
bool informuj_sprzecznosc_mz(Session& s);
bool informuj_sprzecznosc_mr(Session& s);

}  // namespace qorm::verification
