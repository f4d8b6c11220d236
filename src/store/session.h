// The session as the store sees it: the user-interface port and the store's fact tables. Each
// library above adds its own tables in a session derived virtually from the sessions of the
// libraries it uses (docs/ARCHITECTURE.md lists them), so a library sees its own tables and
// those of what it uses, and no more; the shell's session joins them all over one store.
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
