// The end of an import: the dialog of imported facts, or the note that nothing was imported.
#pragma once

#include <string>
#include <vector>

#include "windows/session.h"

namespace qorm::windows {

// After the table `table` of `rows` rows was read: dialog 10012 when it gave facts or argument
// values, otherwise the note "No data to be imported from external sources!" with what the table
// lacks and the rows passed over. `long_text_columns` are the places (1 to 3, ascending) of those
// of the first three columns that are long texts, which are not read: they are the cause.
void spr_dane(Session& s, const std::string& table, long rows,
              const std::vector<int>& long_text_columns);

// Dialog 10012: the summary lines of the imported facts and argument values (each list sorted),
// and the rows passed over in row order; it empties their tables. "&OK" greys the import command.
void dlg_przeglad_zaimportowanych_faktow_Create(Session& s);

}  // namespace qorm::windows
