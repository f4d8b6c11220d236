// Saving the text of an editor window: "Zapisz", "Zapisz jako" and the question on closing.
#pragma once

#include <string>
#include <vector>

#include "ui/document_window.h"
#include "windows/line_ends.h"
#include "windows/session.h"

namespace qorm::windows {

// What saving knows of the file an editor window was opened on: how its lines end, which every
// save keeps, and the file mask and file types of its kind of file, which "Zapisz jako" offers
// (any file, "*.*", when the window was opened without them).
struct EditedFile {
  LineEnds ends = LineEnds::CrLf;
  std::string mask;
  std::vector<std::string> filters;
};

// Each acts on window `id` and its editor control `editor`, writes the whole text with the line
// ends of `file`, and closes the window once the text is safely on disk. A file that cannot be
// written is explained in a note; the window then stays open with its text. Each returns whether
// it handled the command.

// "Zapisz": writes the file the window was opened on; not handled when the window has none.
bool save(Session& s, ui::WindowId id, int editor, const EditedFile& file);
// "Zapisz jako": writes a file the user names, which gets the extension of the file mask when
// the name has none; the edited file stays as it was. Not handled when the user cancels the
// file dialog.
bool save_as(Session& s, ui::WindowId id, int editor, const EditedFile& file);
// The close box: "Do you wish to save the base ?" Yes saves as "Zapisz" does; No closes without
// saving and greys the rule inspection and askables commands; a question closed without an
// answer leaves the window open, its text unsaved but not lost.
bool close_request(Session& s, ui::WindowId id, int editor, const EditedFile& file);

}  // namespace qorm::windows
