// The side-file checks of the advice, graphics and sound bases: the knowledge base's
// subdirectory beside the bases must hold at least one file of the kind.
#pragma once

#include "validation/session.h"

namespace qorm::validation {

// Each succeeds, writing nothing, when a file matches "..\ADVICES\" + KB + "\*.HLP",
// "..\GRAPHICS\" + KB + "\*.BMP" or "..\SOUNDS\" + KB + "\*.WAV" (KB the knowledge-base name,
// the path taken from the current directory, the directory of the bases). Otherwise it writes
// its message to the message window, shows a note, removes its base's entries (the name record
// stays) and fails. Without a knowledge-base name it fails silently and removes nothing.
bool sa_pliki_rad(Session& s);
bool sa_pliki_grafiki(Session& s);
bool sa_pliki_melodii(Session& s);

}  // namespace qorm::validation
