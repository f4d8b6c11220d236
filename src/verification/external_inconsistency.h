// External inconsistency of the rule base: rules that depend on their own conclusion.
#pragma once

#include "verification/session.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// The load-time test: explains it, asks whether to run it and gives the verdict. Succeeds when no
// rule base is loaded, when the user declines, and for a consistent base; fails for an
// inconsistent base (after enabling 10076) and for a test stopped at its budget.
bool testuj_sprzecznosc_1z(Session& s);

// Runs the search and gives the verdict with its lines, note and menu change.
bool informuj_sprzecznosc_1z(Session& s);

// The search: every chain of rules from every rule, each name entered at most once a chain,
// findings appended to `reguly_sprzeczne` and the verdict "YES" or "NO" to `sprzecznosc_1z`.
// Past the findings a report lists it keeps only the first of each kind, and it ends, with its
// verdict, once it has counted as far as it counts (listed_findings.h). Returns false, leaving
// no verdict, when the budget is spent first.
bool badaj_sprzecznosc_1z(Session& s, WorkBudget& budget);

}  // namespace qorm::verification
