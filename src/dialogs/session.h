// The session as the shared dialogs see it: the store's, and the dialog parameter table.
#pragma once

#include "store/session.h"
#include "dialogs/tables.h"

namespace qorm::dialogs {

struct Session : store::Session {
  using store::Session::Session;

  Tables dialogs;
};

}  // namespace qorm::dialogs
