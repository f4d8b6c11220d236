// The main-menu commands on side files: advice texts, pictures, sounds and abstracts shown,
// played, created, edited and deleted, and the dialogs in which subdirectories are made.
#pragma once

#include "shell/session.h"

namespace qorm::shell {

// Each runs its command; false when it failed: a dialog was cancelled or a question declined.
bool advice_subdirectories_and_text_files(Session& s);
bool advice_subdirectory_creating(Session& s);
bool advice_text_file_creating(Session& s);
bool advice_text_file_deleting(Session& s);
bool graphics_subdirectories_and_files(Session& s);
bool graphics_subdirectory_creating(Session& s);
bool graphics_file_deleting(Session& s);
bool sound_subdirectories_and_files(Session& s);
bool sound_subdirectory_creating(Session& s);
bool sound_file_deleting(Session& s);
bool abstract_inspection(Session& s);
bool abstract_editing(Session& s);
bool abstract_creating(Session& s);
bool abstract_deleting(Session& s);

}  // namespace qorm::shell
