// The diagnostic reports of the verification and of the joint rule and constraint diagnosis.
#include "store/diagnosis_reports.h"

namespace qorm::store {

bool pisz_sprzecznosc_mz(Session&) { return false; }
bool pisz_sprzecznosc_mr(Session&) { return false; }
bool pisz_sprzecznosc_2(Session&) { return false; }
bool pisz_nadmiar_2p(Session&) { return false; }
bool pisz_sprzecznosc_2p(Session&) { return false; }
bool pisz_nadmiar_2pp(Session&) { return false; }

}  // namespace qorm::store
