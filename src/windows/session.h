// The session as the inspection windows, the editor and the import see it.
#pragma once

#include "validation/session.h"
#include "windows/tables.h"

namespace qorm::windows {

struct Session : validation::Session {
  using validation::Session::Session;

  Tables windows;
};

}  // namespace qorm::windows
