// The import of declared facts and known argument values from an external data source (command
// 10068): the choice of a data source, then of a table, then the reading of the table.
#pragma once

#include "windows/session.h"

namespace qorm::windows {

// Command 10068 opens dialog 10019, where the user picks a data source; a source that refuses the
// connection is explained and another may be picked. The chosen one leads to dialog 10017
// (`dlg_wybor_tabeli_Create`). Whatever happens, every handle of the import is released when it
// returns.
void dlg_wybor_bazy_Create(Session& s);

// Dialog 10017: the user picks a table of the data source of `baza`, which is read and imported
// into the loaded bases, and the summary follows.
void dlg_wybor_tabeli_Create(Session& s);

}  // namespace qorm::windows
