// The diagnostic reports on the rule base that the diagnosis commands write: external and
// internal inconsistencies and redundancies.
#pragma once

#include "verification/session.h"

namespace qorm::verification {

// Each writes its report to the message window and the report text, repeats each block in a
// note, and ends by offering to save the report text; each fails when that fails.

// The stored external-inconsistency findings; with none, a short message. Never searches.
bool pisz_sprzecznosc_1z(Session& s);

// The stored internal-inconsistency findings, rules inconsistent by themselves first; with no
// verdict, one note. Never searches.
bool pisz_sprzecznosc_1w(Session& s);

// The stored redundant pairs, each rule pair once, searching first when none is stored. The
// pairs stay stored until a report ends with its save offer accepted or declined, so that a
// report whose save was cancelled can be written again.
bool pisz_nadmiar_p(Session& s);

}  // namespace qorm::verification
