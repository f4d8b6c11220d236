// The abstract viewer.
#pragma once

#include "windows/session.h"

namespace qorm::windows {

// Shows the file named by the first `opis` fact; until its dialog is built, the text is shown
// in the step dialog under the viewer's title.
void dlg_czytanie_opisu_Create(Session& s);

}  // namespace qorm::windows
