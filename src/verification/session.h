// The session as the verification of rules and models sees it.
#pragma once

#include "store/session.h"
#include "verification/tables.h"

namespace qorm::verification {

struct Session : virtual store::Session {
  explicit Session(ui::Port& port) : store::Session(port) {}

  Tables verification;
};

}  // namespace qorm::verification
