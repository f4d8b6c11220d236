// The calls of the load sequences into work still to come: the verification of rules and
// models, the joint rule/constraint diagnosis and the analysis. Until each lands, its call
// succeeds and does nothing; the work that brings it replaces the call here.
#pragma once

#include "session/session.h"

namespace qorm::shell {

// Verification of the rule base and of the model base.
bool testuj_sprzecznosc_1z(Session& s);
bool testuj_sprzecznosc_1w(Session& s);
bool testuj_nadmiar_p(Session& s);
bool informuj_sprzecznosc_mz(Session& s);
bool informuj_sprzecznosc_mr(Session& s);

// Joint diagnosis of the rule base with a constraint base.
bool informuj_sprzecznosc_2(Session& s);
bool informuj_sprzecznosc_2p(Session& s);
bool testuj_nadmiar_2p(Session& s);
bool testuj_nadmiar_2pp(Session& s);

// Models with the same result, with and without an exact constraint base.
bool testuj_wyniki_wszystkich_modeli_z_og(Session& s);
bool testuj_wyniki_wszystkich_modeli_bez_ograniczen(Session& s);

}  // namespace qorm::shell
