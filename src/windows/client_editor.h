// The editor that fills the client area of the text window and of the base editor window.
#pragma once

#include "ui/document_window.h"
#include "windows/session.h"

namespace qorm::windows {

// The editor's id within its window.
inline constexpr int kClientEditor = 1;

// "Wrap/unwrap": true when the user wants long lines wrapped at the window's edge.
bool ask_wrapping(Session& s);

// The editor control, empty, with its caret at the start.
ui::Control client_editor(bool wrap, bool read_only);

}  // namespace qorm::windows
