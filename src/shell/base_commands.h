// The main-menu commands that load a base or start a consultation, and the items a load enables.
#pragma once

#include "shell/session.h"

namespace qorm::shell {

// Whether `id` is one of the seven load commands or the two chaining commands.
bool is_base_command(int id);

// Runs the command; true when it was handled: a base was loaded (its commands are then enabled)
// or a consultation ran to its end.
bool run_base_command(Session& s, int id);

}  // namespace qorm::shell
