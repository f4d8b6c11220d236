// The session as the knowledge-base analysis sees it.
#pragma once

#include "analysis/tables.h"
#include "dialogs/session.h"
#include "verification/session.h"

namespace qorm::analysis {

struct Session : virtual dialogs::Session, virtual verification::Session {
  explicit Session(ui::Port& port)
      : store::Session(port), dialogs::Session(port), verification::Session(port) {}

  Tables analysis;
};

}  // namespace qorm::analysis
