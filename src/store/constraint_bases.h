// The exact and the uncertain constraint base: clearing and their action entries.
#pragma once

#include <optional>

#include "store/action_result.h"
#include "store/session.h"

namespace qorm::store {

void kasowanie_dogranicz(Session& s);    // constraint
void kasowanie_nazwy_og(Session& s);     // nazwa_og (nazwa_og_pelna stays)
void kasowanie_dogranicz_p(Session& s);  // constraint_u
void kasowanie_nazwy_op(Session& s);     // nazwa_op (nazwa_op_pelna stays)

// The exact constraint base's commands: 1 the text of its file (sets the title). The reports on
// joint inconsistencies and redundancies with the rule base are the joint diagnosis's own.
std::optional<ActionResult> dzialanie_w_bazie_ograniczen(Session& s, int option);

// The uncertain twin: 1 the text of its file.
std::optional<ActionResult> dzialanie_w_bazie_ograniczen_p(Session& s, int option);

}  // namespace qorm::store
