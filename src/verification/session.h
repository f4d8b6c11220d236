// The session as the verification of rules and models sees it.
#pragma once

#include "verification/tables.h"
#include "windows/session.h"

namespace qorm::verification {

struct Session : windows::Session {
  using windows::Session::Session;

  Tables verification;
};

}  // namespace qorm::verification
