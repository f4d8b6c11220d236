// The base-file commands: one algorithm for each of editing, creating and deleting, run with
// the dialogs, texts and clearing of the command's base kind.
#include "shell/base_file_commands.h"

#include <string>

#include "platform/files.h"
#include "platform/paths.h"
#include "shell/base_file_kinds.h"
#include "store/rule_base.h"
#include "ui/errors.h"
#include "windows/editor_window.h"

namespace qorm::shell {
namespace {

// Hands file F to a new editor window, with the file dialog that chose it.
bool edit_file(Session& s, const BaseKind& kind, const BaseFileDialog& dialog,
               const std::string& file) {
  // Both tables are emptied before their single row goes in, so the editor window sees only this
  // file, with the kind's pattern and the given dialog's types and title; the result is that of
  // win_edycja_Create.
  s.windows.pamietana_nazwa.clear();
  s.windows.pamietana_nazwa.add({file});
  s.windows.dane_do_edycji.clear();
  s.windows.dane_do_edycji.add({file, kind.pattern, dialog.types, dialog.title});
  return windows::win_edycja_Create(s);
}

bool editing(Session& s, const BaseKind& kind) {
  const std::string file = s.port.file_open({kind.pattern, kind.editing.types, kind.editing.title});
  // An empty name means the dialog was cancelled, and nothing changes.
  if (file.empty()) return false;
  // An edited model-base file counts as the model base's name from now on.
  if (kind.edit == 10090) s.store.nazwa_mo.add_front({file});
  return edit_file(s, kind, kind.editing, file);
}

bool creating(Session& s, const BaseKind& kind) {
  const Creating& c = kind.creating;
  // The kind's clearing runs before the save dialog, so a cancelled dialog still leaves the kind's
  // tables cleared; the rule-base kind has no clearing, so it skips this step.
  if (c.clear != nullptr) c.clear(s);
  const std::string file = s.port.file_save({kind.pattern, c.dialog.types, c.dialog.title});
  if (file.empty()) return false;
  // The new file is written empty, replacing any file of that name; a failure is thrown as
  // RunTimeError numbered 7000 plus the system's error number.
  if (const std::optional<platform::FileError> error = platform::write_file(file, "")) {
    throw ui::RunTimeError(7000 + error->number,
                           "The file " + file + " can not be created: " + error->text +
                               ".\nName a file in a folder you may write to.");
  }
  if (kind.create == 10074) store::dzialanie_w_bazie_regul(s, 4);
  const std::string name = platform::file_name_part(file);
  s.port.note(c.note_title, c.note_begins + name + " has been created.");
  // Only the first button, numbered 1, goes on to editing; declining returns false and keeps the
  // empty file.
  if (s.port.ask(c.question_title, c.question_begins + name + " ?", {"&YES", "&NO"}) != 1)
    return false;
  // A new graphics or sound base replaces its kind's loaded name with the full path of the new
  // file.
  if (kind.create == 10131) {
    s.store.nazwa_gr.clear();
    s.store.nazwa_gr.add({file});
  }
  if (kind.create == 10142) {
    s.store.nazwa_me.clear();
    s.store.nazwa_me.add({file});
  }
  return edit_file(s, kind, c.dialog, file);
}

bool deleting(Session& s, const BaseKind& kind) {
  const Deleting& d = kind.deleting;
  const std::string file = s.port.file_open({kind.pattern, d.dialog.types, d.dialog.title});
  if (file.empty()) return false;
  const std::string name = platform::file_name_part(file);
  // The file is deleted only after the first of the kind's buttons is chosen.
  if (s.port.ask(d.question_title, d.question_begins + name + " ?", d.buttons) != 1) return false;
  platform::FileError why;
  if (!platform::delete_file(file, &why)) {
    throw ui::RunTimeError(7000 + why.number,
                           "The file " + file + " can not be deleted: " + why.text +
                               ".\nPick an existing base file that you may delete.");
  }
  s.port.note(d.note_title, d.note_begins + name + " has been deleted.");
  // The kind's loaded base is unloaded whichever file of the kind was deleted, and only after the
  // deletion succeeded.
  d.unload(s);
  return true;
}

}  // namespace

bool is_base_file_command(int id) {
  for (const BaseKind& k : base_kinds())
    if (id == k.edit || id == k.create || id == k.remove) return true;
  return false;
}

bool run_base_file_command(Session& s, int id) {
  // The first kind holding the id decides which algorithm runs; an id of no kind gives false.
  for (const BaseKind& k : base_kinds()) {
    if (id == k.edit) return editing(s, k);
    if (id == k.create) return creating(s, k);
    if (id == k.remove) return deleting(s, k);
  }
  return false;
}

}  // namespace qorm::shell
