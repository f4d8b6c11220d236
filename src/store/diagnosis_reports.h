// The diagnostic reports that the rule, model and constraint action entries start.
#pragma once

#include "session/session.h"

namespace qorm::store {

// Each writes its report to the message window and the report text, ends by offering to save
// it, and fails when that fails. Until the verification and the constraint diagnosis are built,
// each fails at once.

// Model base alone, and models with rules.
bool pisz_sprzecznosc_mz(Session& s);
bool pisz_sprzecznosc_mr(Session& s);

// Rule base with the exact and with the uncertain constraint base.
bool pisz_sprzecznosc_2(Session& s);
bool pisz_nadmiar_2p(Session& s);
bool pisz_sprzecznosc_2p(Session& s);
bool pisz_nadmiar_2pp(Session& s);

}  // namespace qorm::store
