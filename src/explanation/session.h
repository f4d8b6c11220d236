// The session as the model explanations and model application see it.
#pragma once

#include "inference/session.h"

namespace qorm::explanation {

struct Session : inference::Session {
  using inference::Session::Session;
};

}  // namespace qorm::explanation
