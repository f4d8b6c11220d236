// The session as the load-time checks see it.
#pragma once

#include "store/session.h"
#include "validation/tables.h"

namespace qorm::validation {

struct Session : virtual store::Session {
  explicit Session(ui::Port& port) : store::Session(port) {}

  Tables validation;
};

}  // namespace qorm::validation
