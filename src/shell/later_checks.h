// The calls of the load sequences and the chaining start into work still to come: the
// verification of models, the joint rule/constraint diagnosis, the analysis and the
// abstract viewer. Until each lands, its call succeeds and does nothing (the abstract viewer
// only shows the text); the work that brings it replaces the call here.
#pragma once

#include <string>

#include "session/session.h"

namespace qorm::shell {

// Verification of the model base.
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

// The abstract viewer, which shows the file named by the first `opis` fact; until its dialog
// lands, the text is shown in the step dialog under the viewer's title.
void dlg_czytanie_opisu_Create(Session& s);

}  // namespace qorm::shell
