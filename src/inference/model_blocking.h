// Singular models: every model of a result has one go-ahead condition, so the result may stay
// undetermined; such a model blocks chaining.
#pragma once

#include <string>

#include "inference/session.h"

namespace qorm::inference {

// Two models (of any kinds) whose result is `result` have go-ahead condition texts that differ.
bool inne_warunki_stosowania_modelu(Session& s, const std::string& result);

// Reports the singular model `no` of `result`, greys both chaining commands, and fails.
bool blokowanie_modelu_arytmetycznego(Session& s, int no, const std::string& result);

}  // namespace qorm::inference
