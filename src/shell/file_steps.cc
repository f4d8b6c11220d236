// The steps that the file commands of the main menu share.
#include "shell/file_steps.h"

#include <optional>

#include "platform/files.h"
#include "platform/paths.h"
#include "ui/errors.h"
#include "windows/editor_window.h"
#include "windows/text_window.h"

namespace qorm::shell {

// The editor window takes its file and dialog settings from these session tables, so each is
// cleared before one entry is added and the window sees only this file.
bool edit_file(Session& s, const std::string& file, const ui::FileDialog& dialog) {
  s.windows.pamietana_nazwa.clear();
  s.windows.pamietana_nazwa.add({file});
  s.windows.dane_do_edycji.clear();
  s.windows.dane_do_edycji.add({file, dialog.mask, dialog.filters, dialog.title});
  return windows::win_edycja_Create(s);
}

void create_empty_file(const std::string& file) {
  // The error number is offset into the run-time error range: a platform error numbered 2 is
  // reported as 7002.
  if (const std::optional<platform::FileError> error = platform::write_file(file, "")) {
    throw ui::RunTimeError(7000 + error->number, "The file " + file +
                                                     " can not be created: " + error->text + ".\n" +
                                                     platform::save_advice(*error));
  }
}

std::string read_whole_file(const std::string& file) {
  platform::FileError why;
  std::optional<std::string> text = platform::read_text_file(file, &why);
  if (!text) {
    throw ui::RunTimeError(7000 + why.number, "The file " + file + " can not be read: " + why.text +
                                                  ".\nPick an existing file that you may read.");
  }
  // Moving out of the optional hands over the text without copying it.
  return std::move(*text);
}

bool show_chosen_text(Session& s, const ui::FileDialog& dialog, const char* task_title) {
  const std::string file = s.port.file_open(dialog);
  // An empty name means the dialog was cancelled; returning here reads nothing and opens no
  // window.
  if (file.empty()) return false;
  std::string text = read_whole_file(file);
  // Cleared first so the text window shows only this file's text, never one left from an earlier
  // command.
  s.dialogs.dane_str.clear();
  s.dialogs.dane_str.add({std::move(text)});
  windows::win_przeglad_Create(s);
  if (task_title != nullptr) s.port.set_title(task_title + platform::file_name_part(file));
  return true;
}

FileDeleting file_deleting(ui::FileDialog dialog, const char* question_title,
                           const char* question_begins, const char* note_begins,
                           const char* note_ends) {
  // The dialog was taken by value, so it is moved into the result; the buttons and note title are
  // the same for every deleting.
  return {.dialog = std::move(dialog),
          .question_title = question_title,
          .question_begins = question_begins,
          .buttons = {"Yes", "No"},
          .note_title = "Attention!",
          .note_begins = note_begins,
          .note_ends = note_ends};
}

bool delete_chosen_file(Session& s, const FileDeleting& d) {
  const std::string file = s.port.file_open(d.dialog);
  if (file.empty()) return false;
  const std::string name = platform::file_name_part(file);
  // Any answer but 1 declines, and nothing is deleted.
  if (s.port.ask(d.question_title, d.question_begins + name + " ?", d.buttons) != 1) return false;
  platform::FileError why;
  if (!platform::delete_file(file, &why)) {
    throw ui::RunTimeError(7000 + why.number, "The file " + file +
                                                  " can not be deleted: " + why.text +
                                                  ".\nPick an existing file that you may delete.");
  }
  // The note comes only after the deletion succeeded, since a failure has already thrown.
  s.port.note(d.note_title, d.note_begins + name + d.note_ends);
  return true;
}

}  // namespace qorm::shell
