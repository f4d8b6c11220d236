// The fact tables of the shell subsystem, held by the session.
#pragma once

#include "store/bases.h"
#include "store/fact_table.h"

namespace qorm::shell {

struct Tables {};

}  // namespace qorm::shell
