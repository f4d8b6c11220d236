// The driver's test-only "dialog NAME ..." lines: a shared dialog opened through its controller.
#pragma once

#include <ostream>
#include <string>

#include "shell/session.h"

namespace qorm::script {

// The usage text of the dialog lines.
extern const char* const kDialogUsage;

// Fills `dane` as the dialog's callers do from `rest` (NAME and its inputs), opens the dialog
// and returns whether it succeeded. Throws ui::ScriptMismatch for an unknown NAME.
bool open_dialog(Session& s, const std::string& rest, int line_number);

// Writes every non-empty table of `dane` that the shared dialogs read or answer in, one fact a
// line: "dane| TABLE VALUE", strings in double quotes.
void print_dane(const Session& s, std::ostream& out);

// Removes the answer of the dialog line `rest`, and the name it asked for, as its callers do.
void take_answer(Session& s, const std::string& rest);

}  // namespace qorm::script
