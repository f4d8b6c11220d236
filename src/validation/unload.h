// Unloading a faulty base, or the part of it that a check names, after its fault is reported.
#pragma once

#include "validation/session.h"

namespace qorm::validation {

// Every rule and declared fact and both rule-base names; `disjunctive_rule` stays.
void unload_rules_and_facts(Session& s);

// Every rule and both rule-base names; the declared facts and `disjunctive_rule` stay.
void unload_rules(Session& s);

// The model base as store::unload_model_base unloads it, and its declared facts too.
void unload_models_and_m_facts(Session& s);

// The models, the model-base names and the rules with the rule-base names, and the end of the
// load in progress; declared facts, known arguments and the derived lists stay.
void unload_models_and_rules(Session& s);

}  // namespace qorm::validation
