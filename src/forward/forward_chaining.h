// The forward consultation as the chaining start hands it over.
#pragma once

#include "session/session.h"

namespace qorm::forward {

// Forward chaining from the declared facts to the end of the consultation.
bool wnioskowanie(Session& s);

}  // namespace qorm::forward
