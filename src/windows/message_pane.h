// The message pane renewed: what closing an inspection or editor window does to it.
#pragma once

#include "windows/session.h"

namespace qorm::windows {

// Closes the message pane if one exists and opens a new, empty one (it keeps 100 lines).
void renew_message_pane(Session& s);

}  // namespace qorm::windows
