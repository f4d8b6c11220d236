// Which tests' findings a diagnosing command has shown since they were found.
#pragma once

#include "verification/session.h"
#include "verification/test_stops.h"

namespace qorm::verification {

// Records that the findings of `test` have been shown by its diagnosing command.
void record_diagnosed(Session& s, const StoppableTest& test);

// Whether the findings of `test` have been shown since they were found.
bool diagnosed(const Session& s, const StoppableTest& test);

// Forgets it, as the findings of `test` are cleared.
void forget_diagnosed(Session& s, const StoppableTest& test);

}  // namespace qorm::verification
