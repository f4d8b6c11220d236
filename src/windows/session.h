// The session as the inspection windows, the editor and the import see it.
#pragma once

#include "dialogs/session.h"
#include "validation/session.h"
#include "windows/tables.h"

namespace qorm::windows {

struct Session : virtual dialogs::Session, virtual validation::Session {
  explicit Session(ui::Port& port)
      : store::Session(port), dialogs::Session(port), validation::Session(port) {}

  Tables windows;
};

}  // namespace qorm::windows
