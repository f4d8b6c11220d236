// The rule window: the rules of the loaded rule base, one at a time, chosen by number.
#pragma once

#include "ui/document_window.h"
#include "windows/session.h"

namespace qorm::windows {

// Opens the rule window in the task window: the number of rules and the rule numbers in table
// order, and the conclusion and conditions of the rule chosen.
ui::WindowId win_przeglad_regul_Create(Session& s);

}  // namespace qorm::windows
