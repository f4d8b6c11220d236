// The main-menu commands that show a loaded base as text or record by record, and its askable
// conditions and arguments; and the checks through which they open their windows.
#pragma once

#include "shell/session.h"
#include "store/bases.h"
#include "windows/constraint_window.h"

namespace qorm::shell {

// Whether `id` is one of these commands.
bool is_inspection_command(int id);

// Runs the command; false when it failed: the base it needs is not loaded, or the constraint
// table it browses is empty.
bool run_inspection_command(Session& s, int id);

// Each takes the numbers of one table's entries: an empty list gives a note (the constraint
// window's check fails after it), any other opens the window named. The text windows show the
// stored `dane_str` text.
void sprawdz_istnienie_regul(Session& s, const facts::Ints& numbers);       // the rule window
void sprawdz_istnienie_regul1(Session& s, const facts::Ints& numbers);      // the text window
void sprawdz_istnienie_ograniczen(Session& s, const facts::Ints& numbers);  // the text window
bool sprawdz_istnienie_ograniczen1(Session& s, const facts::Ints& numbers,
                                   windows::ConstraintBase base);  // the constraint window
void sprawdz_istnienie_rad(Session& s, const facts::Ints& numbers);         // the text window
void sprawdz_istnienie_grafiki(Session& s, const facts::Ints& numbers);     // the text window
void sprawdz_istnienie_dzwieku(Session& s, const facts::Ints& numbers);     // the text window

}  // namespace qorm::shell
