// The verdicts of the verification, as stand-ins that find nothing.
#include "verification/verdicts.h"

namespace qorm::verification {

bool informuj_sprzecznosc_mz(Session&) { return true; }
bool informuj_sprzecznosc_mr(Session&) { return true; }

}  // namespace qorm::verification
