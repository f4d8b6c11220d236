// The verdicts of the joint diagnosis that the constraint-base loads ask for. Until the joint
// diagnosis is built, each succeeds and finds nothing.
#pragma once

#include "constraints/session.h"

namespace qorm::constraints {

// Joint inconsistencies and redundancies with the exact and with the uncertain constraint base.
bool informuj_sprzecznosc_2(Session& s);
bool informuj_sprzecznosc_2p(Session& s);
bool testuj_nadmiar_2p(Session& s);
bool testuj_nadmiar_2pp(Session& s);

}  // namespace qorm::constraints
