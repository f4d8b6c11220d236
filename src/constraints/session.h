// The session as the joint rule and constraint diagnosis sees it.
#pragma once

#include "constraints/tables.h"
#include "verification/session.h"

namespace qorm::constraints {

struct Session : verification::Session {
  using verification::Session::Session;

  Tables constraints;
};

}  // namespace qorm::constraints
