// The questions that end the program: the task window's close question and the "End" buttons.
#pragma once

#include <string>

#include "dialogs/session.h"

namespace qorm::dialogs {

// Asks `question` in the Yes/No message box "Attention!"; true when the user answers Yes.
bool attention_yes(Session& s, const std::string& question);

// "Do you really wish to close the program?": the task window's close request and the "End"
// button of the step and pick dialogs; true on Yes.
bool confirm_close(Session& s);

}  // namespace qorm::dialogs
