// Writing the lines of a fault report to the message window and the report text.
#pragma once

#include <string>
#include <vector>

#include "validation/session.h"

namespace qorm::validation {

// Writes each line through `pisz`, so that it also joins the report text; the line end after
// each line but the last goes to the message window alone, and none follows the last.
void write_report_lines_open_end(Session& s, const std::vector<std::string>& lines);

// Writes each line through `pisz` and ends it with `piszcr`.
void write_report_lines(Session& s, const std::vector<std::string>& lines);

}  // namespace qorm::validation
