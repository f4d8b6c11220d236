// The three tests of rule conclusions for mutual exclusion: to one, to none, non-exclusion.
#pragma once

#include "analysis/session.h"

namespace qorm::analysis {

// The arguments of `analiza_bazy_wiedzy`, each by the test it runs.
enum ExclusivityTest : int {
  kExclusionToOne = 2,
  kExclusionToNone = 3,
  kNonExclusion = 4,
};

// `analiza_bazy_wiedzy`: the command of argument 2 (exclusion to one), 3 (exclusion to none) or
// 4 (non-exclusion). Needs an exact constraint base or a model base beside the rule base (a note
// says so otherwise); explains the test, lets the user pick conclusions in "Pick facts", tests
// the first flattening of each picked rule over the truth assignments and writes the verdict.
// True when the verdict was written; false when the run ended without one, and for any other
// argument. Changes no menu item.
bool analiza_bazy_wiedzy(Session& s, int argument);

}  // namespace qorm::analysis
