// The text window: one long text, read-only, in a document window of the task window.
#pragma once

#include "ui/document_window.h"
#include "windows/session.h"

namespace qorm::windows {

// Asks whether to wrap the text, then opens the window, maximized, titled "Inspection", showing
// the first non-empty `dane_str` text, which stays stored. Closing it with its close box renews
// the message pane; however it goes, the task window's title becomes "qorm_AU" again.
ui::WindowId win_przeglad_Create(Session& s);

}  // namespace qorm::windows
