// The main-menu commands that edit, create and delete the file of a base of each of the seven
// kinds, without loading it.
#pragma once

#include "shell/session.h"

namespace qorm::shell {

// Whether `id` is one of the 21 base-file commands.
bool is_base_file_command(int id);

// Runs the command; false when it failed: a dialog was cancelled or a question declined.
bool run_base_file_command(Session& s, int id);

}  // namespace qorm::shell
