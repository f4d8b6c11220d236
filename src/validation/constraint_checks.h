// The checks of a constraint base after loading: every constraint lists at least two conditions,
// and every condition it lists is askable.
#pragma once

#include <string>

#include "validation/session.h"

namespace qorm::validation {

// The size checks of the exact and of the uncertain constraint base. At the first constraint
// with fewer than two conditions they write its report to the message window, show a note,
// and unload their base (and end the load in progress). Both always succeed.
void wykrywanie_ograniczen_pojedynczych(Session& s);
void wykrywanie_ograniczen_pojedynczych_p(Session& s);

// The size test of one exact constraint; fails, writing nothing, when the exact base has no
// name record.
bool testuj_dlugosc(Session& s, int number, const facts::Strings& conditions);

// The askability checks: with a rule base loaded, every condition of every constraint must be
// an askable condition (with a model base loaded, an askable condition or argument); a
// condition "n" + X stands for the negation of X. The first condition that is not askable is
// reported and unloads the base. Each succeeds when its base is still loaded afterwards.
bool kontrola_dopytywalnosci_ograniczen(Session& s);
bool kontrola_dopytywalnosci_ograniczen_p(Session& s);

// The askability test of one exact or uncertain constraint against `askables`; fails, writing
// nothing, when its base has no name record.
bool jest_warunek_dopytywalny(Session& s, int number, const facts::Strings& conditions,
                              const facts::Strings& askables);
bool jest_warunek_dopytywalny_p(Session& s, int number, const facts::Strings& conditions,
                                const facts::Strings& askables);

}  // namespace qorm::validation
