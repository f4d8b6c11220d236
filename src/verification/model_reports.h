// The diagnostic reports on the model base that its diagnosis commands write: the inconsistencies
// of the model base, and those of the models jointly with the rules.
#pragma once

#include "verification/session.h"

namespace qorm::verification {

// Each writes the stored findings to the message window and the report text, repeats each in a
// note, and ends by offering to save the report text; neither searches.

// The model base the model-base report is about: the refused one named in `duplikat_nazwy_mo`,
// else the loaded one when its test stopped before its end with findings; nullptr when neither.
const facts::Str* diagnosed_model_base(const Session& s);

// The findings of the model-base verdict on the refused base, then how to repair the base, whose
// models it unloads; on a base whose test stopped before its end, the findings so far as a
// partial list, the base staying loaded. Fails without such a base, and when the save offer
// fails.
bool pisz_sprzecznosc_mz(Session& s);

// The joint records; with none, a short message and no save offer. Fails without both base names
// (after the records) and when the save offer fails.
bool pisz_sprzecznosc_mr(Session& s);

}  // namespace qorm::verification
