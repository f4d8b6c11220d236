// The session as the load-time checks see it.
#pragma once

#include "dialogs/session.h"
#include "validation/tables.h"

namespace qorm::validation {

struct Session : dialogs::Session {
  using dialogs::Session::Session;

  Tables validation;
};

}  // namespace qorm::validation
