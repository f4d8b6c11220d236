// Joint inconsistencies of the model base and the rule base: relational models whose go-ahead
// condition comes back to itself through the rules that conclude it and the chains of models.
#pragma once

#include "verification/session.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// The search. For each relational basic model, then each relational extended one, with go-ahead
// condition G; each rule that concludes G; each flattening of that rule in order; and each
// combination of the chains of models of the flattened conditions that relational models
// conclude (the last such condition's chain changing first): one `modele_i_reguly_sprzeczne`
// record for every G on the combination's go-ahead conditions. A chain follows the go-ahead
// conditions of relational models, and of the arithmetical basic models that compute their
// arguments, and ends at a condition no relational model concludes or one already on it. Then the
// verdict `sprzecznosc_mr`: "YES" with a record, "NO" without. A rule whose flattening cannot end
// is named in the message window and the search goes on. False, with no verdict, when the budget
// is spent first.
bool badaj_sprzecznosc_mr(Session& s, WorkBudget& budget);

// The load-time verdict: succeeds, with no output, when the bases are not jointly inconsistent.
// Otherwise, with both bases named, it writes the verdict to the message window, shows its note,
// enables 10094 and fails; the records and the "YES" verdict stay, and both bases stay loaded. A
// search stopped before its end says so and succeeds with no verdict: its records so far stay for
// the diagnosis (enabling 10094 when there are any) and refuse nothing.
bool informuj_sprzecznosc_mr(Session& s);

}  // namespace qorm::verification
