// The verdict on the inconsistencies of the model base when it is loaded.
#pragma once

#include "verification/session.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// Runs the arithmetical tests, then the relational one; false when the budget is spent first.
bool test_model_base(Session& s, WorkBudget& budget);

// The load-time verdict: succeeds, with no output, when no flag of the model-base tests holds
// "YES". Otherwise it keeps the base's name in `duplikat_nazwy_mo`, writes the verdict to the
// message window and the report text, shows its note, enables 10093, removes `nazwa_mo` (the
// models stay in memory for the report) and fails. A test stopped before its end says so and
// succeeds, the base loaded as after a declined test: it keeps what it found for the diagnosis
// (enabling 10093 when it found anything) but no flag that would refuse chaining.
bool informuj_sprzecznosc_mz(Session& s);

// Whether the tests of the model base have stored any finding.
bool has_model_findings(const Session& s);

}  // namespace qorm::verification
