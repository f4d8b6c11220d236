// The rows of an imported table that become declared facts and known argument values.
#pragma once

#include <vector>

#include "windows/session.h"
#include "windows/tables.h"

namespace qorm::windows {

// Hands rows 1 to `maxrow` of link `link`, in row order, to `sprczytofakt`.
void biegaj(Session& s, int link);

// Row `row` of an import table: kind, name and value in its first three cells. A "fact" whose CF
// reads as a number from -1 to 1 once its decimal commas are points becomes a declared fact of
// the rule base; an "argument_known" whose value reads as a real, a known argument value of the
// model base. Each adds its summary line. A row of either kind that cannot be used is listed in
// `skipped_rows` with the reason; a row of another kind is passed over without a word.
void sprczytofakt(Session& s, long row, const std::vector<facts::OdbcCell>& cells);

}  // namespace qorm::windows
