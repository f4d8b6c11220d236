// The steps that the file commands of the main menu share: editing, creating, reading and
// deleting the file the user picks.
#pragma once

#include <string>
#include <vector>

#include "shell/session.h"
#include "ui/port.h"

namespace qorm::shell {

// Hands `file` to a new editor window, with the file dialog that chose it (its pattern, file
// types and title); false when the window did not open.
bool edit_file(Session& s, const std::string& file, const ui::FileDialog& dialog);

// Creates `file` empty; an existing file is emptied. A file that cannot be created ends the
// command with a run-time error that says why.
void create_empty_file(const std::string& file);

// The whole text of `file`. A file that cannot be read ends the command with a run-time error
// that says why.
std::string read_whole_file(const std::string& file);

// Asks for a text file and shows it in the text window; `task_title`, unless null, followed by the
// file's name then titles the task window. False when the dialog was cancelled. A file that
// cannot be read ends the command with a run-time error, before any window opens.
bool show_chosen_text(Session& s, const ui::FileDialog& dialog, const char* task_title);

// The texts of deleting a file: the question is `question_begins`, the file's name and " ?"; the
// note is `note_begins`, the file's name and `note_ends`.
struct FileDeleting {
  ui::FileDialog dialog;
  const char* question_title;
  const char* question_begins;
  std::vector<std::string> buttons;
  const char* note_title;
  const char* note_begins;
  const char* note_ends;
};

// The deleting of a side file or a text file: the buttons "Yes" and "No", the note "Attention!".
FileDeleting file_deleting(ui::FileDialog dialog, const char* question_title,
                           const char* question_begins, const char* note_begins,
                           const char* note_ends);

// Asks for a file, asks whether to delete it, deletes it and says so; false when the dialog was
// cancelled or the question declined. A file that cannot be deleted ends the command with a
// run-time error that says why.
bool delete_chosen_file(Session& s, const FileDeleting& d);

}  // namespace qorm::shell
