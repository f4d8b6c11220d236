// The dialog "Pick a rule for flattening" (10005).
#pragma once

#include <string>
#include <vector>

#include "dialogs/session.h"

namespace qorm::dialogs {

// Removes every `tok` fact and lets the user choose one of `lines` (the rule lines of
// `tryb_splaszczenia_1`: rule number, two blanks, conclusion), shown in the order of a sorted
// list box (ui::sorted_as_listed: "1  c", "10  b", "2  a"), the first selected. "&OK" on a line
// leaves its first token, the rule number, as the only `tok` fact; "&Cancel" leaves none; "&Help"
// shows the guide on flattening while the dialog stays open. The caller fails the command
// instead of calling this when there are no rule lines to offer (`tryb_splaszczenia_1` failed).
void dlg_wybor_reguly_do_splaszczenia_Create(Session& s, std::vector<std::string> lines);

}  // namespace qorm::dialogs
