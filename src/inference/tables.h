// The fact tables of the inference subsystem, held by the session.
#pragma once

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::inference {

struct Tables {};

}  // namespace qorm::inference
