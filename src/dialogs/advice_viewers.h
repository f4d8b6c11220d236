// The viewers of advice texts: the choice of an advice file of the loaded advice base, and the
// reading of one advice text.
#pragma once

#include "dialogs/session.h"

namespace qorm::dialogs {

// Dialog 10025: shows the first `dane_rada` text under "Expert advice:" and, when it closes,
// removes every `dane_rada` fact.
void dlg_czytanie_rady_Create(Session& s);

// Dialog 10045: the user picks an advice file of the loaded advice base (each file once, in the
// order of a sorted list) and reads it in 10025, after which this dialog closes too. A file that
// cannot be read is explained in a note, and the dialog stays open for another choice. Without
// a loaded advice base that names files the list and the base name are empty.
void dlg_obejrzenie_pliku_tekstowego_rady_Create(Session& s);

}  // namespace qorm::dialogs
