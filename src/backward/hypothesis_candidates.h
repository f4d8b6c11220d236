// The hypotheses a backward consultation offers: conclusions of rules and relational models,
// narrow-sense (used as no rule condition) or wide-sense.
#pragma once

#include <optional>

#include "backward/session.h"
#include "store/bases.h"

namespace qorm::backward {

// The condition names of all rules in rule order, as written ("n" kept), each once with its last
// occurrence kept.
facts::Strings wyznacz_liste_warunkow(Session& s);

// The recorded rule conclusions followed by the conclusions of the relational models, which it
// computes and records anew; nullopt while no rule conclusions are recorded.
std::optional<facts::Strings> wyznacz_liste_wnioskow_regul_i_modeli(Session& s);

// The candidates offered for a narrow-sense (`narrow`) or a wide-sense hypothesis, sorted; with a
// model base loaded they include relational-model conclusions. Nullopt when a list they are built
// from is not recorded, that is while no rule base is loaded.
std::optional<facts::Strings> candidate_hypotheses(Session& s, bool narrow);

}  // namespace qorm::backward
