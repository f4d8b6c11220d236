// Models with the same result, as stand-ins that find nothing.
#include "analysis/same_result_models.h"

namespace qorm::analysis {

bool testuj_wyniki_wszystkich_modeli_z_og(Session&) { return true; }
bool testuj_wyniki_wszystkich_modeli_bez_ograniczen(Session&) { return true; }

}  // namespace qorm::analysis
