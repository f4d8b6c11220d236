// The clearing of the findings and working tables of the joint rule and constraint diagnosis.
#include "constraints/clearing.h"

namespace qorm::constraints {

// Empties single tables of the session's constraint state, one function per table, and groups them
// into two resets: one for the exact constraint base and one for the uncertain base. Each table is
// cleared whole, so clearing an already empty table changes nothing.
void kasowanie_sprzecz_2(Session& s) { s.constraints.sprzecznosc_2.clear(); }
void kasowanie_sprzecz_2p(Session& s) { s.constraints.sprzecznosc_2p.clear(); }
void kasowanie_regula_splaszczona_s2p(Session& s) { s.constraints.regula_splaszczona_s2p.clear(); }
void kasowanie_regula_splaszczona_s2pp(Session& s) {
  s.constraints.regula_splaszczona_s2pp.clear();
}
void kasowanie_nadmiar_2p(Session& s) { s.constraints.reguly_nadmiarowe_n2p.clear(); }
void kasowanie_nadmiar_2pp(Session& s) { s.constraints.reguly_nadmiarowe_n2pp.clear(); }
void kasowanie_regula_splaszczona_n2p(Session& s) { s.constraints.regula_splaszczona_n2p.clear(); }
void kasowanie_regula_splaszczona_n2pp(Session& s) {
  s.constraints.regula_splaszczona_n2pp.clear();
}
void kasowanie_zbadany_wniosek_p(Session& s) { s.constraints.zbadany_wniosek_p.clear(); }
void kasowanie_zbadany_wniosek_pp(Session& s) { s.constraints.zbadany_wniosek_pp.clear(); }

// The exact set takes the tables with one suffix letter fewer than their uncertain counterparts,
// such as sprzecznosc_2 against sprzecznosc_2p and zbadany_wniosek_p against zbadany_wniosek_pp.
void clear_exact_base_findings(Session& s) {
  kasowanie_sprzecz_2(s);
  kasowanie_regula_splaszczona_s2p(s);
  kasowanie_nadmiar_2p(s);
  kasowanie_regula_splaszczona_n2p(s);
  kasowanie_zbadany_wniosek_p(s);
}

void clear_uncertain_base_findings(Session& s) {
  kasowanie_sprzecz_2p(s);
  kasowanie_regula_splaszczona_s2pp(s);
  kasowanie_nadmiar_2pp(s);
  kasowanie_regula_splaszczona_n2pp(s);
  kasowanie_zbadany_wniosek_pp(s);
}

}  // namespace qorm::constraints
