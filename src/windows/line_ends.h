// The line ends of an edited file: kept as the file had them when its text is saved again.
#pragma once

#include <string>
#include <string_view>

namespace qorm::windows {

// How the lines of a file end. A file whose every line feed follows a carriage return, and a file
// with no line end at all (a new one among them), is CrLf, as the bases are written; a file with
// carriage returns and no line feed is Cr, as the reader takes a carriage return alone for a line
// end; any other is Lf. Either way its text, shown in the editor with line feeds alone, saves
// back to the very bytes it was read from.
enum class LineEnds { CrLf, Cr, Lf };

LineEnds line_ends_of(std::string_view bytes);

// The file's bytes as the editor shows them: for CrLf each carriage return and line feed becomes
// a line feed, for Cr each carriage return; every other byte, a carriage return alone in a CrLf
// or Lf file included, stays.
std::string editor_text(std::string_view bytes, LineEnds ends);

// The editor's text as the file's bytes: for CrLf each line feed becomes a carriage return and a
// line feed, for Cr a carriage return; every other byte stays.
std::string file_bytes(std::string_view text, LineEnds ends);

}  // namespace qorm::windows
