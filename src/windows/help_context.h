// The context help of the rule and model windows.
#pragma once

#include "session/session.h"

namespace qorm::windows {

// The "&Help" buttons of the inspection windows: opens the context help file "Rave_de.HLP" of
// the current directory; whatever the viewer does is its own affair. Our viewer has no topics,
// so `context` selects nothing.
void project_ShowHelpContext(Session& s, int context);

}  // namespace qorm::windows
