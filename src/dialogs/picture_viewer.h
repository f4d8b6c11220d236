// The picture viewer of a consultation, and the note of a picture that cannot be shown.
#pragma once

#include <string>

#include "dialogs/session.h"

namespace qorm::dialogs {

// Dialog 10024 "Graphics file inspection": the picture of the first `dane_graf` path drawn
// stretched over the dialog until the user presses "&End"; the fact stays stored. Without a
// `dane_graf` fact the dialog is empty; a file that cannot be read as a picture leaves it empty
// and is named in a note.
void dlg_przeglad_grafiki_Create(Session& s);

// The note that the picture file `path` cannot be shown, saying why (it cannot be read, and for
// what reason, or it is no picture) and how to repair it.
void note_unreadable_picture(Session& s, const std::string& path);

}  // namespace qorm::dialogs
