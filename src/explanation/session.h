// The session as the model explanations and model application see it.
#pragma once

#include "inference/session.h"

namespace qorm::explanation {

struct Session : virtual inference::Session {
  explicit Session(ui::Port& port)
      : store::Session(port), dialogs::Session(port), inference::Session(port) {}
};

}  // namespace qorm::explanation
