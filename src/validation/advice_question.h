// The Yes/No message box in which a load-time check offers its advice.
#pragma once

#include <string>

#include "validation/session.h"

namespace qorm::validation {

// Asks in a message box with the buttons Yes and No (Yes the default); true for Yes.
inline bool answered_yes(Session& s, const std::string& title, const std::string& text) {
  return s.port.ask(title, text, {"Yes", "No"}) == 1;
}

}  // namespace qorm::validation
