// The state the base loads pass to each other.
#include "store/load_state.h"

namespace qorm::store {

void kasowanie_blad(Session& s) { s.store.blad.clear(); }
void kasowanie_jestem_tu(Session& s) { s.store.jestem_tu.clear(); }
void kasowanie_wyroznik(Session& s) { s.store.wyroznik.clear(); }
void kasowanie_opis(Session& s) { s.store.opis.clear(); }

}  // namespace qorm::store
