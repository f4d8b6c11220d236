// The whole session: every fact table of one running shell, and the port it talks through.
#pragma once

#include "backward/session.h"

namespace qorm {

namespace shell {

struct Session : backward::Session {
  using backward::Session::Session;
};

}  // namespace shell

using Session = shell::Session;

}  // namespace qorm
