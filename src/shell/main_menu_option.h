// `opcja_z_menu_glownego`: the load sequence of a base kind or the start of a consultation.
#pragma once

#include <optional>
#include <string>

#include "shell/session.h"

namespace qorm::shell {

// The options, each by the base it loads or the consultation it starts.
enum MainMenuOption : int {
  kLoadRuleBase = 1,
  kLoadModelBase = 2,
  kLoadConstraintBase = 3,
  kLoadUncertainConstraintBase = 4,
  kLoadAdviceBase = 5,
  kStartForwardChaining = 10,
  kStartBackwardChaining = 11,
  kLoadGraphicsBase = 16,
  kLoadSoundBase = 17,
};

// Runs one of the options. Returns the full path of the loaded base file, "" when the option
// ended without a load and without an error report, or nullopt when it failed. Any other option
// fails.
std::optional<std::string> opcja_z_menu_glownego(Session& s, int option);

}  // namespace qorm::shell
