// Questioning the user for the CF of an askable condition.
#pragma once

#include <optional>
#include <string>

#include "inference/session.h"

namespace qorm::inference {

// The CF of condition x: the recorded one, or else the user's answer, asked in the form its
// constraints demand (exact members 1 or -1 only) and recorded with `pamietaj`. Fails, recording
// nothing, when the answer is missing, no number or refused, and when `pamietaj` fails.
std::optional<double> pytaj(Session& s, const std::string& x);

}  // namespace qorm::inference
