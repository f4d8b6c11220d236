// The askable conditions of the rule base, the test of declared facts, and the list writer.
#pragma once

#include "store/bases.h"
#include "store/session.h"

namespace qorm::store {

// The conditions of the rules that no rule concludes, "No condition" left out, in the order of
// their last occurrence (not sorted). Stores every rule condition, its "n" removed, without
// repeats as `lista_warunkow` and every conclusion without repeats as `lista_wnioskow_regul`.
facts::Strings wyznacz_warunki_dopytywalne(Session& s);

// The names with a leading "n" removed; repeats stay.
facts::Strings usun_negacje(const facts::Strings& names);

// Succeeds when every declared fact, its "n" removed, is an askable condition. Otherwise it
// names the faulty facts in the message window and a note, unloads the rule base (declared
// facts, rules and both names) and fails.
bool testowanie_dopytywalnosci_faktow(Session& s);

// Writes each name on a line of its own after three blanks, through the report text.
void pisz_liste(Session& s, const facts::Strings& names);

}  // namespace qorm::store
