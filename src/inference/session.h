// The session as the inference core sees it: the consultation state, and the calls into the
// engine that evaluates goals.
#pragma once

#include "dialogs/session.h"
#include "inference/hooks.h"
#include "inference/tables.h"

namespace qorm::inference {

struct Session : virtual dialogs::Session {
  explicit Session(ui::Port& port) : store::Session(port), dialogs::Session(port) {}

  Tables inference;
  Hooks hooks;
};

}  // namespace qorm::inference
