// Help: the user's guide, found beside the program or in the current directory, in the help
// window.
#pragma once

#include <string>

#include "dialogs/session.h"

namespace qorm::dialogs {

// The user's guide: one HTML file installed beside the program.
inline constexpr char kGuide[] = "qorm_AU.html";
// The place in the guide that the inspection windows' "&Help" buttons open.
inline constexpr char kContextTopic[] = "context";
// The place in the guide that the "&Help" button of "Pick a rule for flattening" opens.
inline constexpr char kFlatteningTopic[] = "analysis";

// The guide's path: beside the program first, since a base load changes the current directory,
// then in the current directory (either without regard to letter case). "" when neither has it
// as a file that can be read (a named pipe of that name is passed over: the help window would
// wait on it for ever).
std::string guide_path(Session& s);

// Shows the guide at `topic` ("" for its start) in the help window. When the guide is nowhere,
// a note names the file and where it was looked for, and the result is false.
bool show_guide(Session& s, const std::string& topic);

// The "&Help" buttons of the inspection windows: the guide's context page. There is one page
// for every window, so `context` selects nothing.
void project_ShowHelpContext(Session& s, int context);

}  // namespace qorm::dialogs
