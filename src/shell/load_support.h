// The helpers of the load sequences: knowledge-base name, correspondence of a further base,
// the load-error report, the abstract, and the level of detail of a consultation.
#pragma once

#include <string>

#include "shell/session.h"
#include "store/fact_file.h"

namespace qorm::shell {

// Records the knowledge-base name of the rule-base file `file_name` in `wyroznik` (at the end)
// and the rest of the name in `rozszerzenie` (at the front); fails, recording nothing, when the
// name yields no knowledge-base name.
bool pamietaj_wyroznik_nazwy(Session& s, const std::string& file_name);

// Succeeds when `file_name` (a further base) belongs to the loaded knowledge base, or when no
// rule base is loaded; otherwise tells the user in the message window and a note, and fails.
bool korespondencja(Session& s, const std::string& file_name);

// The load-error handler of every base load: reports a fault of a line, a syntax error or a
// number beyond its range, with the line and a caret under the column, and records `blad`
// holding "error"; an empty line, and any error that is no fault of a line, leave no trace.
// Always fails.
bool obsluga_bledu_konsultacji(Session& s, const std::string& file_name,
                               const store::LoadError& error);

// Records the abstract's path "..\ABSTRACTS\" + name + ".ABS" in front of `opis`; fails without
// a knowledge-base name.
bool wyznacz_nazwe_opisu(Session& s);

// Shows the first abstract named by `opis` whose file exists; succeeds also when there is none.
bool czytaj_opis(Session& s);

}  // namespace qorm::shell
