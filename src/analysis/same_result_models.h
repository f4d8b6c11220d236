// The check that models with the same result have mutually exclusive go-ahead conditions, at the
// exact-constraint load and at the start of chaining. Until the analysis is built, each succeeds.
#pragma once

#include "analysis/session.h"

namespace qorm::analysis {

bool testuj_wyniki_wszystkich_modeli_z_og(Session& s);
bool testuj_wyniki_wszystkich_modeli_bez_ograniczen(Session& s);

}  // namespace qorm::analysis
