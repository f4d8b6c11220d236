// The main-menu commands on the files that consultations and diagnoses leave behind: reports,
// summaries and askables files shown and deleted, and the askables file created.
#pragma once

#include "shell/session.h"

namespace qorm::shell {

// Runs the command `id`; false when it failed: a dialog was cancelled, a question declined, or
// the file picked holds no report.
bool run_report_command(Session& s, int id);

}  // namespace qorm::shell
