// The session as the store sees it: the user-interface port and the store's fact tables. Each
// layer above adds its own tables in a session derived from the one of the layer below it, so a
// layer sees its own tables and those below it, and no more.
#pragma once

#include "store/tables.h"
#include "ui/port.h"

namespace qorm::store {

// The port must outlive the session. Sessions share nothing: two in one process are independent.
struct Session {
  explicit Session(ui::Port& port) : port(port) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ui::Port& port;
  Tables store;
};

}  // namespace qorm::store
