// The main-menu commands on the files that consultations and diagnoses leave behind: reports,
// summaries and askables files shown and deleted, and the askables file created.
#pragma once

#include "shell/session.h"

namespace qorm::shell {

// Each runs its command; false when it failed: a dialog was cancelled, a question declined, or
// the file picked holds no report.
bool report_inspection(Session& s);
bool report_deleting(Session& s);
bool summary_reading(Session& s);
bool summary_deleting(Session& s);
bool askables_file_creating(Session& s);
bool askables_file_reading(Session& s);
bool askables_file_deleting(Session& s);

}  // namespace qorm::shell
