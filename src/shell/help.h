// Help and About: the user's guide and the About dialog.
#pragma once

#include "shell/session.h"

namespace qorm::shell {

// "&Help" (10175): the user's guide at its start in the help window. Fails, after a note naming
// the missing file, when the guide is neither beside the program nor in the current directory.
bool help_command(Session& s);

// "&About" (10176): the About dialog, until the user closes it.
void dlg_about_dialog_Create(Session& s);

}  // namespace qorm::shell
