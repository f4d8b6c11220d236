// The step dialog "Chaining" (10031): the heading and lines a consultation step leaves in `dane`.
#pragma once

#include "dialogs/session.h"

namespace qorm::dialogs {

// Shows the first `tytul` as the heading and every `dane_str` as a line, in table order, and
// removes every `tytul`, `dane_str`, `dane_lista_str` and `dane_lista_int`; without a `tytul`
// it shows an empty dialog and removes nothing. "End" answered Yes ends the program (throws
// ui::EndProgram); answered No, the dialog closes as after "&Continue".
void dlg_start_wnioskowania_Create(Session& s);

}  // namespace qorm::dialogs
