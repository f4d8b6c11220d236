// The radio-button dialogs of a chaining start: "Level of detail" (10036) and "Fact declaration
// mode" (10037).
#pragma once

#include "dialogs/session.h"
#include "ui/port.h"

namespace qorm::dialogs {

// A radio-button dialog that records its choice as the only `dane_int` fact: the default at once,
// then the choice the user leaves it with, whichever way it is closed.
void radio_choice(Session& s, const ui::RadioDialog& dialog);

// "Level of detail": `dane_int` 1 low (the default), 2 high.
void dlg_poziom_szczegolowosci_Create(Session& s);

// The level of detail of a consultation: 1 low, 2 high, 3 unchanged; any other level fails.
bool opcja_z_menu_szczegolowosci(Session& s, int level);
void kasowanie_szczegolowosc(Session& s);

// "Fact declaration mode": `dane_int` 1 menu for choosing facts, 2 querying the user (the
// default).
void dlg_wnioskowanie_wybor_Create(Session& s);

}  // namespace qorm::dialogs
