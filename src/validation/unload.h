// Unloading a faulty base, or the part of it that a check names, after its fault is reported.
#pragma once

#include "session/session.h"

namespace qorm::validation {

// Every rule and declared fact and both rule-base names; `disjunctive_rule` stays.
void unload_rules_and_facts(Session& s);

// Every rule and both rule-base names; the declared facts and `disjunctive_rule` stay.
void unload_rules(Session& s);

// Every model of the four model tables, every known argument and the model-base name
// `nazwa_mo`; `m_fact`, `exclusive_models`, `nazwa_mo_pelna` and the derived lists stay.
void unload_models(Session& s);

// As unload_models, and every declared fact of the model base too.
void unload_models_and_m_facts(Session& s);

}  // namespace qorm::validation
