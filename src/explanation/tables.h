// The fact tables of the explanation subsystem, held by the session.
#pragma once

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::explanation {

struct Tables {};

}  // namespace qorm::explanation
