// The session as the backward engine sees it.
#pragma once

#include "backward/tables.h"
#include "forward/session.h"

namespace qorm::backward {

struct Session : forward::Session {
  using forward::Session::Session;

  Tables backward;
};

}  // namespace qorm::backward
