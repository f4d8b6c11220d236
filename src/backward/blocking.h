// The blocking of a singular relational model, which ends the running consultation command.
#pragma once

#include <exception>

#include "backward/session.h"

namespace qorm::backward {

// Thrown by `blokowanie`; the outermost goal evaluation catches it, so that the consultation
// ends as one whose hypothesis cannot be evaluated: no result, no end phase.
struct ConsultationBlocked : std::exception {
  const char* what() const noexcept override { return "consultation blocked"; }
};

// Reports that the relational model `no` has been removed, greys both chaining commands and
// ends the consultation command.
[[noreturn]] void blokowanie(Session& s, int no);

}  // namespace qorm::backward
