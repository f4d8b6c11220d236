// The session as the forward engine sees it.
#pragma once

#include "explanation/session.h"
#include "forward/tables.h"

namespace qorm::forward {

struct Session : explanation::Session {
  using explanation::Session::Session;

  Tables forward;
};

}  // namespace qorm::forward
