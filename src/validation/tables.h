// The fact tables of the validation subsystem, held by the session.
#pragma once

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::validation {

struct Tables {};

}  // namespace qorm::validation
