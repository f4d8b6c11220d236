// The session as the joint rule and constraint diagnosis sees it.
#pragma once

#include "constraints/tables.h"
#include "verification/session.h"

namespace qorm::constraints {

struct Session : virtual verification::Session {
  explicit Session(ui::Port& port) : store::Session(port), verification::Session(port) {}

  Tables constraints;
};

}  // namespace qorm::constraints
