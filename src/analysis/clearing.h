// The clearing of the working tables of the knowledge-base analysis.
#pragma once

#include "analysis/session.h"

namespace qorm::analysis {

void kasowanie_opcja(Session& s);

}  // namespace qorm::analysis
