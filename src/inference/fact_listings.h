// Listings of what a consultation has determined: derived facts and declared uncertain CFs.
#pragma once

#include "inference/combination.h"
#include "inference/session.h"
#include "store/bases.h"

namespace qorm::inference {

// At the high level of detail: every resultant except "No condition" and names beginning with
// "n", in the report and, when there is any, in the step dialog. Nothing at the low level.
void przedstawienie_faktow(Session& s);

// The CFs just declared for members of an uncertain constraint, in the report and as dialog
// lines under their heading; the caller opens the dialog. Fails for an empty list, and, after
// the pairs before, for lists of different lengths.
bool przedstaw_znane_niepewne(Session& s, const facts::Strings& names, const Reals& cfs);
bool przedstaw_blizej(Session& s, const facts::Strings& names, const Reals& cfs);

}  // namespace qorm::inference
