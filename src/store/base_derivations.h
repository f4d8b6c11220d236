// What a loaded rule base and model base get derived from them: the askable conditions, the rule
// groups, and the lists of the models with the askable arguments. The load sequences call these
// between their checks; tests build their bases through them too.
#pragma once

#include "store/session.h"

namespace qorm::store {

// The askable conditions of the rule base, as the display list and as the sorted list; the
// conditions and conclusions of the rules on the way.
void derive_askable_conditions(Session& s);

// The askables once the model base is gone (deleted, or cleared for a new one): those of the
// loaded rule base alone, as its load derives them, in place of the lists the model base reduced
// and extended; without a rule base, none.
void derive_askables_without_models(Session& s);

// The pending lists of the rule groups, disjunctive then cumulative, with the rules by condition.
void group_rules(Session& s);

// The lists derived from the models and the askable arguments; each replaces an earlier one.
// Fails when a list of the rule base that the last three read is missing.
bool derive_model_lists(Session& s);

}  // namespace qorm::store
