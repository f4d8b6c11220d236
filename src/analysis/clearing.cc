// The clearing of the working tables of the knowledge-base analysis.
#include "analysis/clearing.h"

namespace qorm::analysis {

void kasowanie_opcja(Session& s) { s.analysis.opcja.clear(); }

}  // namespace qorm::analysis
