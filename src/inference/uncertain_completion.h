// Completion of an uncertain constraint once one member has a CF: the user declares the others.
#pragma once

#include "inference/combination.h"
#include "inference/session.h"
#include "store/bases.h"

namespace qorm::inference {

// `declared` are the members with a resultant and `cfs` their CFs, `rest` the members without
// one. Shows the declared ones and asks for the rest; with no rest, or nothing declared, nothing
// is shown or asked. Always succeeds.
bool pamietaj_warunki_pozostale_p(Session& s, const facts::Strings& declared, const Reals& cfs,
                                  const facts::Strings& rest);

// The completion of the uncertain constraint `members` once one of them has a resultant.
bool complete_uncertain_constraint(Session& s, const facts::Strings& members);

// The questions: the remaining members listed with the advice that one member should be above 0,
// then each asked in turn until its answer is accepted.
void pamietaj_warunki_pozostale_p_dalej(Session& s, const facts::Strings& rest);

}  // namespace qorm::inference
