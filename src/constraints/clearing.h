// The clearing of the findings and working tables of the joint rule and constraint diagnosis:
// each removes every fact of the tables it names.
#pragma once

#include "constraints/session.h"

namespace qorm::constraints {

void kasowanie_sprzecz_2(Session& s);
void kasowanie_sprzecz_2p(Session& s);
void kasowanie_regula_splaszczona_s2p(Session& s);
void kasowanie_regula_splaszczona_s2pp(Session& s);
void kasowanie_nadmiar_2p(Session& s);
void kasowanie_nadmiar_2pp(Session& s);
void kasowanie_regula_splaszczona_n2p(Session& s);
void kasowanie_regula_splaszczona_n2pp(Session& s);
void kasowanie_zbadany_wniosek_p(Session& s);
void kasowanie_zbadany_wniosek_pp(Session& s);

// What the joint diagnosis found with the exact (the uncertain) constraint base: its findings,
// the flattenings behind them, its groups, their members and the examined conclusions. A load
// of that base clears them, so that nothing found with the base it replaces is taken for a
// verdict on the new one.
void clear_exact_base_findings(Session& s);
void clear_uncertain_base_findings(Session& s);

}  // namespace qorm::constraints
