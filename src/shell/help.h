// Help and About: the compiled help file and the About dialog.
#pragma once

#include "shell/session.h"

namespace qorm::shell {

// "&Help" (10175): opens "qorm_AU.chm" of the current directory with the desktop's viewer. Fails,
// showing nothing, when the file is not there.
bool help_command(Session& s);

// "&About" (10176): the About dialog, until the user closes it.
void dlg_about_dialog_Create(Session& s);

}  // namespace qorm::shell
