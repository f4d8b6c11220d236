// The fact tables of the forward subsystem, held by the session.
#pragma once

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::forward {

struct Tables {};

}  // namespace qorm::forward
