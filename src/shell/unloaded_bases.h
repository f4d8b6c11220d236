// The menu and the title after a check has unloaded bases while a base was being loaded.
#pragma once

#include "shell/session.h"

namespace qorm::shell {

// Greys every enabled command that needs a rule, model or exact constraint base that is no
// longer loaded (what its load enabled, and its diagnosis commands), and gives the task window
// the title of no knowledge base when the rule base is gone.
void follow_unloaded_bases(Session& s);

}  // namespace qorm::shell
