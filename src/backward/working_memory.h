// The set-up of working memory for a backward consultation: pending lists, the listings of the
// declared data, and the CF store seeded with it.
#pragma once

#include <optional>
#include <string>

#include "backward/session.h"

namespace qorm::backward {

// Records the declared facts and m_facts, each with its negation and the completions their
// constraints imply, and fixes the known argument values; then evaluates the hypothesis.
std::optional<double> ocena_hipotezy_cd_0(Session& s, const std::string& hypothesis);

}  // namespace qorm::backward
