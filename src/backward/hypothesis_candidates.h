// The hypotheses a backward consultation offers: conclusions of rules and relational models,
// narrow-sense (used as no rule condition) or wide-sense.
#pragma once

#include <optional>
#include <string>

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
// from is not recorded, that is while no rule base is loaded. Without a model base their order is
// worked out once for each load of the rule base and kind of hypothesis.
std::optional<facts::Strings> candidate_hypotheses(Session& s, bool narrow);

// The candidate at 1-based `position` among those candidate_hypotheses last gave, as long as the
// bases are unchanged since; nullopt outside them.
std::optional<std::string> offered_hypothesis(const Session& s, int position);

}  // namespace qorm::backward
