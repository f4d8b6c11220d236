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

}  // namespace qorm::constraints
