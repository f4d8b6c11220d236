// The session as the backward engine sees it.
#pragma once

#include "backward/tables.h"
#include "explanation/session.h"

namespace qorm::backward {

struct Session : virtual explanation::Session {
  explicit Session(ui::Port& port)
      : store::Session(port),
        dialogs::Session(port),
        inference::Session(port),
        explanation::Session(port) {}

  Tables backward;
};

}  // namespace qorm::backward
