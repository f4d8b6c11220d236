// The report text: output that goes to the message window and into the report of a consultation.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/fact_file.h"
#include "store/session.h"

namespace qorm::store {

// Report lines. Each writes to the message window and then appends to the report text; each
// fails (after writing to the window) while no report text exists, that is before the first
// kasowanie_tekst_raportu, or when the text would reach 4294967295 bytes.
bool pisz(Session& s, const std::string& text);
bool piszint(Session& s, int value);
bool piszreal(Session& s, double value);
bool piszcr(Session& s);

// Appends the pieces in order to the report text, without writing them to the window; succeeds
// at once for an empty list.
bool lista_dla_raportu(Session& s, const std::vector<std::string>& pieces);

// List lines. _s writes the elements separated by "," and closed by "]" (the caller wrote the
// "["), with no line end; _i writes them separated by "," and then a line end. An empty list
// writes only a line end with either.
bool pisz_liste_dla_raportu_s(Session& s, const std::vector<std::string>& items);
bool pisz_liste_dla_raportu_i(Session& s, const std::vector<std::string>& items);

// Starts a new, empty report text.
void kasowanie_tekst_raportu(Session& s);

// Offers to save the report text as a report file ("*.RPT"). Fails when the user cancels the
// file dialog, or when the file cannot be written (after a note that says so); "&No" succeeds.
bool raport(Session& s);

// The report section: the single table tekst_raportu, bound to the session's report text.
// The section holds a reference to `s`, which must outlive it.
Section report_section(Session& s);

// Appends the pieces to the first fact of a table of one text, which then is its only fact;
// fails when the table is empty. The text grows in place, so appending stays cheap however long
// it gets.
bool append_to_text(FactTable<facts::Str>& table, std::span<const std::string_view> pieces);

// The default real format, wherever a real becomes text: at most 10 significant digits, as
// "%.10G" writes them in the "C" locale (0.5, 1, 0.3333333333, 1E-05, 1E+10).
std::string real_text(double value);

// The report text; empty when there is none.
std::string_view report_text(const Session& s);

// The report text split at line feeds, for transcripts; empty when there is none.
std::vector<std::string> report_lines(const Session& s);

}  // namespace qorm::store
