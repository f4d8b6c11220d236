// Questioning the user for the CF of an askable condition.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "inference/session.h"

namespace qorm::inference {

// The CF of condition x: the recorded one, or else the user's answer, asked in the form its
// constraints demand (exact members 1 or -1 only) and recorded with `pamietaj`. A refused answer,
// one that is no number and a missing one ask the whole question again, `again` running first,
// so that a typing slip never loses it; fails only when `pamietaj` fails.
std::optional<double> pytaj(
    Session& s, const std::string& x, const std::function<void()>& again = [] {});

}  // namespace qorm::inference
