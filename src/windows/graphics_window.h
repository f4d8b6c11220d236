// The graphics window: one picture drawn stretched over a document window of the task window.
#pragma once

#include "ui/document_window.h"
#include "windows/session.h"

namespace qorm::windows {

// Opens the window "Inspection of graphics", maximized, on the picture of the first `dane_graf`
// path. Its first paint takes the path and removes every `dane_graf` fact; every paint draws the
// picture at the window's size of the moment. Once the first paint is over it asks whether to
// close the window, or, for a file that is no picture it can read, names the file in a note and
// stays empty. A double click closes it without a question, every size event maximizes it again,
// and every closing renews the message pane. Opened without a `dane_graf` fact it stays empty and
// asks nothing.
ui::WindowId win_przeglad_grafiki_Create(Session& s);

}  // namespace qorm::windows
