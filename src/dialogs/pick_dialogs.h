// The list dialogs "Pick a fact" (10034) and "Pick facts" (10033) of a consultation.
#pragma once

#include "dialogs/session.h"

namespace qorm::dialogs {

// The caller leaves the title in `tytul`, the prompt in `dane_str` and the entries in
// `dane_lista_str`; the dialog takes the first fact of each and, when it found a prompt and
// entries, removes all of them together with `dane_lista_int` and `dane_int`. Without a `tytul`
// fact it is not opened and fails; otherwise it succeeds when it has closed. "&Continue" leaves
// `dane_int` holding the 1-based position of the chosen entry (the first entry starts chosen; an
// empty list leaves no answer). Cancelled, or "End" answered No: no answer. "End" answered Yes
// ends the program (throws ui::EndProgram).
bool dlg_wybierz_fakt_Create(Session& s);

// As "Pick a fact", but any number of entries, none selected at first, and it leaves `dane_int`
// alone: "&Continue" leaves one `dane_lista_int` fact with the 0-based positions of the selected
// entries, ascending (the empty list when none is selected).
bool dlg_wybierz_liste_faktow_Create(Session& s);

}  // namespace qorm::dialogs
