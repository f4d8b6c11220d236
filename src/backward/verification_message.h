// The message that a goal has been verified, as the main or as an auxiliary hypothesis.
#pragma once

#include <string>

#include "backward/session.h"

namespace qorm::backward {

// Writes that the goal is verified and shows it in a note; fails, silently, when no hypothesis
// is recorded.
bool komunikat(Session& s, const std::string& goal);

}  // namespace qorm::backward
