// The main-menu commands on side files: advice texts, pictures, sounds and abstracts shown,
// played, created, edited and deleted, and the dialogs in which subdirectories are made.
#pragma once

#include "shell/session.h"

namespace qorm::shell {

// Runs the command `id`; false when it failed: a dialog was cancelled or a question declined.
bool run_side_file_command(Session& s, int id);

}  // namespace qorm::shell
