// The session as the backward engine sees it.
#pragma once

#include "forward/session.h"
#include "backward/tables.h"

namespace qorm::backward {

struct Session : forward::Session {
  using forward::Session::Session;

  Tables backward;
};

}  // namespace qorm::backward
