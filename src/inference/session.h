// The session as the inference core sees it: the consultation state, and the calls into the
// engine that evaluates goals.
#pragma once

#include "analysis/session.h"
#include "inference/hooks.h"
#include "inference/tables.h"

namespace qorm::inference {

struct Session : analysis::Session {
  using analysis::Session::Session;

  Tables inference;
  Hooks hooks;
};

}  // namespace qorm::inference
