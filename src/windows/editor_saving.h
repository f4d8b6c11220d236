// Saving the text of an editor window: "Zapisz", "Zapisz jako" and the question on closing.
#pragma once

#include "windows/session.h"
#include "ui/document_window.h"

namespace qorm::windows {

// Each acts on window `id` and its editor control `editor`, writes the whole text, and closes
// the window once the text is safely on disk. A file that cannot be written is explained in a
// note; the window then stays open with its text. Each returns whether it handled the command.

// "Zapisz": writes the file the window was opened on; not handled when the window has none.
bool zapisz(Session& s, ui::WindowId id, int editor);
// "Zapisz jako": writes a file the user names; the edited file stays as it was. Not handled when
// the user cancels the file dialog.
bool zapisz_jako(Session& s, ui::WindowId id, int editor);
// The close box: "Do you wish to save the base ?" Yes saves as "Zapisz" does; No closes without
// saving and greys the rule inspection and askables commands; a question closed without an
// answer leaves the window open, its text unsaved but not lost.
bool close_request(Session& s, ui::WindowId id, int editor);

}  // namespace qorm::windows
