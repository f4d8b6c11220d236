// The flattening mode: "Flattening all rules" and the pick list of "Flattening a chosen rule".
#pragma once

#include <optional>

#include "analysis/session.h"

namespace qorm::analysis {

// `tryb_splaszczenia`, "Flattening all rules": every flattened version of every rule, rule by
// rule in base order, one question box each, until the user answers No or none is left. Refuses
// an externally inconsistent rule base with a note.
void tryb_splaszczenia(Session& s);

// `tryb_splaszczenia_1`: the lines of the dialog "Pick a rule for flattening", one per rule (its
// number, two blanks, its conclusion), without repeats, sorted; nullopt, with the note of
// "Flattening all rules", while the rule base is externally inconsistent.
std::optional<facts::Strings> tryb_splaszczenia_1(Session& s);

}  // namespace qorm::analysis
