// "Flattening a chosen rule" (10151): the rule picked in dialog 10005, then each of its
// flattened versions in turn.
#pragma once

#include "shell/session.h"

namespace qorm::shell {

// `dalej`: shows the flattened versions of the rule whose number the dialog left in `tok`, one
// question box each, until the user answers No or none is left; always leaves `tok` empty.
void dalej(Session& s);

// The command: the dialog, then `dalej`; fails, showing nothing, while the rule base is
// externally inconsistent.
bool flattening_a_chosen_rule(Session& s);

}  // namespace qorm::shell
