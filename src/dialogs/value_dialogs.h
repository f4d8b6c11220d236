// The dialogs that ask a consultation's user for one value: "Declare CF value" (10000) and
// "Argument value" (10028).
#pragma once

#include <optional>
#include <string>

#include "dialogs/session.h"

namespace qorm::dialogs {

// Shows the first `dane_cf_nazwa` (or nothing) as the condition; "&OK" replaces every
// `dane_cf_wartosc` fact by the text typed, exactly as typed. Cancelled, or "End" answered No:
// nothing is stored. "End" answered Yes ends the program (throws ui::EndProgram).
void dlg_okresl_wartosc_cf_Create(Session& s);

// Shows the first `dane_arg_nazwa` as the argument; "&OK" replaces every `dane_arg_wartosc` fact
// by the text typed and removes every `dane_arg_nazwa` fact. Cancelled, or "End" answered No:
// nothing is stored or removed. "End" answered Yes ends the program (throws ui::EndProgram).
void dlg_okresl_wartosc_argumentu_Create(Session& s);

// The note that refuses an answer giving no number for `name` (a condition or an argument):
// `typed` is what was typed, nothing when the dialog closed without "&OK". It says what to type,
// since the question comes again until it is answered.
void note_no_number(Session& s, const std::string& name, const std::optional<std::string>& typed);

}  // namespace qorm::dialogs
