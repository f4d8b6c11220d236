// The desktop's viewer for help files: the "open" verb and the context help of the windows.
#pragma once

#include <string>

#include "dialogs/session.h"

namespace qorm::dialogs {

// Opens `file` with the desktop's viewer for its kind, like the shell's "open" verb; a viewer
// that cannot be started raises the run-time error the shell gives for that (31).
void api_ShellExecute(Session& s, const std::string& file);

// Succeeds for a shell result of 32 and above; below 32 raises the run-time error numbered by it.
void check_hinstance(int result);

// The "&Help" buttons of the inspection windows: opens the context help file "Rave_de.HLP" of
// the current directory; whatever the viewer does is its own affair. Our viewer has no topics,
// so `context` selects nothing.
void project_ShowHelpContext(Session& s, int context);

}  // namespace qorm::dialogs
