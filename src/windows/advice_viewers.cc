// The viewers of advice texts.
#include "windows/advice_viewers.h"

namespace qorm::windows {

void dlg_czytanie_rady_Create(Session& s) { s.shell.dane_rada.clear(); }

void dlg_obejrzenie_pliku_tekstowego_rady_Create(Session&) {}

}  // namespace qorm::windows
