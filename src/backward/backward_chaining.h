// The backward consultation as the chaining start hands it over: the type of hypothesis, then
// the choice and test of a hypothesis to the end of the consultation.
#pragma once

#include "backward/hypothesis_type_dialog.h"
#include "backward/session.h"

namespace qorm::backward {

// One backward consultation for the hypothesis type the user chose (1 narrow-sense, 2 wide-sense,
// 3 none): the pick of a hypothesis, its announcement, its evaluation and the end of the
// consultation. Succeeds at once for 3, else as the saving of the report at the end does; fails
// silently for another type, while chaining is refused, when no rule base is loaded, when no
// hypothesis is picked and when the hypothesis cannot be evaluated. A blocked model or a clash of
// declared facts, each told where it is met, ends it there and fails, without the end of the
// consultation.
bool opcja_z_menu_testowania(Session& s, int hypothesis_type);

}  // namespace qorm::backward
