// The reports of a repeated number, one for each kind of base.
#pragma once

#include <string>

#include "validation/session.h"

namespace qorm::validation {

// Writes the report of the repeated `number` for the base of `kind` (as `testowanie` holds it)
// to the message window only, and shows its note. False, with nothing written, when the kind is
// unknown or its base has no name record.
bool write_duplicate_report(Session& s, const std::string& kind, int number);

}  // namespace qorm::validation
