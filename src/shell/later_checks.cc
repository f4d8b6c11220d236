// Stand-ins for the subsystems still to come: each succeeds and does nothing.
#include "shell/later_checks.h"

namespace qorm::shell {

bool testuj_sprzecznosc_1z(Session&) { return true; }
bool testuj_sprzecznosc_1w(Session&) { return true; }
bool testuj_nadmiar_p(Session&) { return true; }
bool informuj_sprzecznosc_mz(Session&) { return true; }
bool informuj_sprzecznosc_mr(Session&) { return true; }

bool informuj_sprzecznosc_2(Session&) { return true; }
bool informuj_sprzecznosc_2p(Session&) { return true; }
bool testuj_nadmiar_2p(Session&) { return true; }
bool testuj_nadmiar_2pp(Session&) { return true; }

bool testuj_wyniki_wszystkich_modeli_z_og(Session&) { return true; }
bool testuj_wyniki_wszystkich_modeli_bez_ograniczen(Session&) { return true; }

}  // namespace qorm::shell
