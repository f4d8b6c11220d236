// The session as the shared dialogs see it: the store's, and the dialog parameter table.
#pragma once

#include "dialogs/tables.h"
#include "store/session.h"

namespace qorm::dialogs {

struct Session : virtual store::Session {
  explicit Session(ui::Port& port) : store::Session(port) {}

  Tables dialogs;
};

}  // namespace qorm::dialogs
