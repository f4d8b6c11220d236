// The session as the forward engine sees it.
#pragma once

#include "explanation/session.h"
#include "forward/tables.h"

namespace qorm::forward {

struct Session : virtual explanation::Session {
  explicit Session(ui::Port& port)
      : store::Session(port),
        dialogs::Session(port),
        inference::Session(port),
        explanation::Session(port) {}

  Tables forward;
};

}  // namespace qorm::forward
