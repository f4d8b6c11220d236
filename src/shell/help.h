// Help and About: the compiled help file and the About dialog.
#pragma once

#include <string>

#include "session/session.h"

namespace qorm::shell {

// "&Help" (10175): opens "qorm_AU.chm" of the current directory with the desktop's viewer. Fails,
// showing nothing, when the file is not there.
bool help_command(Session& s);

// Opens `file` with the desktop's viewer for its kind, like the shell's "open" verb; a viewer
// that cannot be started raises the run-time error the shell gives for that (31).
void api_ShellExecute(Session& s, const std::string& file);

// Succeeds for a shell result of 32 and above; below 32 raises the run-time error numbered by it.
void check_hinstance(int result);

// "&About" (10176): the About dialog, until the user closes it.
void dlg_about_dialog_Create(Session& s);

}  // namespace qorm::shell
