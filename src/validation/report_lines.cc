// Writing the lines of a fault report.
#include "validation/report_lines.h"

#include "store/report.h"

namespace qorm::validation {

void write_report_lines_open_end(Session& s, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The line end goes before each line after the first, so three lines get two line ends, all of
    // them in the message window only.
    if (i > 0) s.port.pane_write("\n");
    store::pisz(s, lines[i]);
  }
}

void write_report_lines(Session& s, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    store::pisz(s, line);
    store::piszcr(s);
  }
}

}  // namespace qorm::validation
