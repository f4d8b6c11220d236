// The fact tables of the backward subsystem, held by the session.
#pragma once

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::backward {

struct Tables {};

}  // namespace qorm::backward
