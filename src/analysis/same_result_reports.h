// What the same-result check at exact-constraint loading reports when it refuses the bases.
#pragma once

#include "analysis/session.h"

namespace qorm::analysis {

// The report of go-ahead conditions that neither a rule nor a relational model concludes:
// `rest` is the first such condition and every condition after it. Then the bases are unloaded.
void report_missing_rules(Session& s, const facts::Strings& rest);

// Tells that the rules behind the go-ahead list cannot be tested, because no exact constraint
// exists and an askable condition of theirs stands in no `exclusive_models` list, and how to
// repair it. The bases stay as they are.
void report_untestable_rules(Session& s, const facts::Strings& list);

// `pisz_wnioski_dla_testu_modeli`: true, dropping the stored go-ahead list, when the test found
// the conclusions of the rules under test mutually exclusive; otherwise reports the rules under
// test, unloads the bases and fails.
bool pisz_wnioski_dla_testu_modeli(Session& s);

// Unloads, entries and names, every base whose entries a refusal removes: the rule base, the
// model base and the exact constraint base; and drops the rules under test. A base is never left
// named without its entries, nor its entries without its name.
void unload_refused_bases(Session& s);

}  // namespace qorm::analysis
