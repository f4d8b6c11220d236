// List and negation helpers shared by every subsystem, and the askable-condition tables.
#pragma once

#include <string>

#include "session/session.h"
#include "store/bases.h"

namespace qorm::store {

// `first` followed by `second`.
facts::Strings dolacz(const facts::Strings& first, const facts::Strings& second);

// The list without every element equal to `x`, order kept.
facts::Strings usun(const std::string& x, const facts::Strings& list);

// The list without repetitions, keeping the last occurrence of each value.
facts::Strings redukuj(const facts::Strings& list);

// `a` without every element that equals some element of `b`; order and repetitions of `a` kept.
facts::Strings roznica_zbiorow(const facts::Strings& a, const facts::Strings& b);

// The list in ascending order of unsigned bytes (upper-case ASCII before lower-case, the letters
// of code page 1250 after all ASCII), repetitions kept; a top-down merge sort.
facts::Strings sortuj(const facts::Strings& list);

// The negation of a condition name: the name without its first byte when that is the lower-case
// letter n, otherwise "n" followed by the name.
std::string negacja(const std::string& name);

// The askable conditions of the rule base: clearing, and storing the sorted list (in front of any
// existing one) and one `dopytywalny` fact per condition (in the order given).
void kasowanie_dopytywalny(Session& s);
void pamietaj_liste_dopytywalnych(Session& s, const facts::Strings& askable);
void pamietaj_warunki_dopytywalne(Session& s, const facts::Strings& askable);

}  // namespace qorm::store
