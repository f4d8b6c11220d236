// The end of a forward consultation: the summary, the offer of advice and the report.
#pragma once

#include "forward/session.h"

namespace qorm::forward {

// Cases 16 and 17: the determined facts and argument values, the summary file, then the advice
// and the report. The outcome is that of the report's save.
bool end_of_forward_chaining(Session& s);

// Opens the choice of any advice text of the loaded advice base; without one, does nothing.
void udziel_rady(Session& s);

}  // namespace qorm::forward
