// `opcja_z_menu_glownego`: the load sequence of a base kind or the start of a consultation.
#pragma once

#include <optional>
#include <string>

#include "shell/session.h"

namespace qorm::shell {

// Options 1 (rule base), 2 (model base), 3 (exact constraint base), 4 (uncertain constraint
// base), 5 (advice base), 16 (graphics base), 17 (sound base), 10 (forward chaining) and 11
// (backward chaining). Returns the full path of the loaded base file, "" when the option ended
// without a load and without an error report, or nullopt when it failed. Any other option fails.
std::optional<std::string> opcja_z_menu_glownego(Session& s, int option);

}  // namespace qorm::shell
