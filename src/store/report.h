// The report text: output that goes to the message window and into the report of a consultation.
#pragma once

#include <string>
#include <vector>

#include "session/session.h"

namespace qorm::store {

// Each writes to the message window and appends to the report text; each fails (after writing
// to the window) while no report text exists, that is before the first kasowanie_tekst_raportu.
bool pisz(Session& s, const std::string& text);
bool piszint(Session& s, int value);
bool piszreal(Session& s, double value);
bool piszcr(Session& s);

// Starts a new, empty report text.
void kasowanie_tekst_raportu(Session& s);

// The default real format: at most 10 significant digits, as "%.10G" writes them.
std::string real_text(double value);

// The report text split at line feeds, for transcripts; empty when there is none.
std::vector<std::string> report_lines(const Session& s);

}  // namespace qorm::store
