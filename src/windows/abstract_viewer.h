// The abstract viewer: the abstract of the loaded knowledge base, shown at the start of a
// consultation.
#pragma once

#include "windows/session.h"

namespace qorm::windows {

// Dialog "Abstract inspection" (10035): the text of the file named by the first `opis` fact
// under the heading "Inspecting the abstract " and the file's name in capitals, until the user
// presses "&Continue". Without an `opis` fact both fields are empty; a file that cannot be read
// is explained in a note first, and the fields stay empty.
void dlg_czytanie_opisu_Create(Session& s);

}  // namespace qorm::windows
