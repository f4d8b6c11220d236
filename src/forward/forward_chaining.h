// The forward consultation as the chaining start hands it over: from the declared facts and
// argument values, through the recognise-act cycle, to the summary, the advice and the report.
#pragma once

#include "forward/session.h"

namespace qorm::forward {

// One forward consultation, after the chaining start has cleared the working memory and
// recorded "No condition": builds the pending lists, lists the declared data, seeds the working
// memory and runs the cycle. Fails when the user asks to save the report and then cancels its
// file dialog, and when two members of one exact constraint are declared true: the consultation
// then ends after the clash note, before any question, rule or summary.
bool wnioskowanie(Session& s);

// Seeds the working memory from the declared facts, the known argument values and the m_facts,
// then runs the cycle.
bool wnioskowanie_cd_0(Session& s);

// The recognise-act cycle: each pass performs the first case that applies (a rule, a complete
// group, an arithmetic model, a relational model) and starts again, until none applies; then
// the end of the consultation.
bool wnioskowanie_cd(Session& s);

}  // namespace qorm::forward
