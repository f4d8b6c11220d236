// Internal inconsistency of the rule base: flattenings that hold a condition and its negation.
#pragma once

#include "verification/session.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// The load-time test: explains it, asks whether to run it and gives the verdict. Succeeds when no
// rule base is loaded, when the user declines, and for a consistent base; fails for an
// inconsistent base (after enabling 10077) and for a test stopped at its budget.
bool testuj_sprzecznosc_1w(Session& s);

// Runs the search unless the base is externally inconsistent, then gives the verdict.
bool informuj_sprzecznosc_1w(Session& s);

// The search: every distinct flattening of every rule that may hold a condition and its negation
// into `regula_splaszczona_1w` (the others are passed over on the bounds), one `sprzecznosc_1w`
// record for each of its conditions whose negation follows it, and the flag `sprzecznosc_1_w`
// "YES" when there is one. Past the findings a report lists, it keeps only the first of each kind
// and stores no more flattenings, and it ends, with its verdict, once it has counted as far as it
// counts (listed_findings.h). A rule whose flattening cannot end is named in the message window
// and the search goes on. False when the budget is spent first.
bool wyznacz_sprzecznosc_1w(Session& s, WorkBudget& budget);

}  // namespace qorm::verification
