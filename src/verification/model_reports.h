// The diagnostic reports on the model base that its diagnosis commands write: the inconsistencies
// of the model base, and those of the models jointly with the rules.
#pragma once

#include "verification/session.h"

namespace qorm::verification {

// Each writes the stored findings to the message window and the report text, repeats each in a
// note, and ends by offering to save the report text; neither searches.

// The findings of the model-base verdict on the refused base named in `duplikat_nazwy_mo`, then
// how to repair the base, whose models it unloads. Fails without that name, and when the save
// offer fails.
bool pisz_sprzecznosc_mz(Session& s);

// The joint records; with none, a short message and no save offer. Fails without both base names
// (after the records) and when the save offer fails.
bool pisz_sprzecznosc_mr(Session& s);

}  // namespace qorm::verification
