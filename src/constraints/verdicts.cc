// The verdicts of the joint diagnosis, as stand-ins that find nothing.
#include "constraints/verdicts.h"

namespace qorm::constraints {

bool informuj_sprzecznosc_2(Session&) { return true; }
bool informuj_sprzecznosc_2p(Session&) { return true; }
bool testuj_nadmiar_2p(Session&) { return true; }
bool testuj_nadmiar_2pp(Session&) { return true; }

}  // namespace qorm::constraints
