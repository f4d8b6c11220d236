// The base-file commands: one algorithm for each of editing, creating and deleting, run with
// the dialogs, texts and clearing of the command's base kind.
#include "shell/base_file_commands.h"

#include <string>

#include "platform/paths.h"
#include "shell/base_file_kinds.h"
#include "shell/file_steps.h"
#include "store/rule_base.h"

namespace qorm::shell {
namespace {

ui::FileDialog file_dialog(const BaseKind& kind, const BaseFileDialog& dialog) {
  return {kind.pattern, dialog.types, dialog.title};
}

bool editing(Session& s, const BaseKind& kind) {
  const ui::FileDialog dialog = file_dialog(kind, kind.editing);
  const std::string file = s.port.file_open(dialog);
  if (file.empty()) return false;
  // An edited model-base file counts as the model base's name from now on.
  if (kind.edit == 10090) s.store.nazwa_mo.add_front({file});
  return edit_file(s, file, dialog);
}

bool creating(Session& s, const BaseKind& kind) {
  const Creating& c = kind.creating;
  if (c.clear != nullptr) c.clear(s);
  const ui::FileDialog dialog = file_dialog(kind, c.dialog);
  const std::string file = s.port.file_save(dialog);
  if (file.empty()) return false;
  create_empty_file(file);
  if (kind.create == 10074) store::dzialanie_w_bazie_regul(s, 4);
  const std::string name = platform::file_name_part(file);
  s.port.note(c.note_title, c.note_begins + name + " has been created.");
  if (s.port.ask(c.question_title, c.question_begins + name + " ?", {"&YES", "&NO"}) != 1)
    return false;
  if (kind.create == 10131) {
    s.store.nazwa_gr.clear();
    s.store.nazwa_gr.add({file});
  }
  if (kind.create == 10142) {
    s.store.nazwa_me.clear();
    s.store.nazwa_me.add({file});
  }
  return edit_file(s, file, dialog);
}

bool deleting(Session& s, const BaseKind& kind) {
  const Deleting& d = kind.deleting;
  if (!delete_chosen_file(s, {.dialog = file_dialog(kind, d.dialog),
                              .question_title = d.question_title,
                              .question_begins = d.question_begins,
                              .buttons = d.buttons,
                              .note_title = d.note_title,
                              .note_begins = d.note_begins,
                              .note_ends = " has been deleted."}))
    return false;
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
  for (const BaseKind& k : base_kinds()) {
    if (id == k.edit) return editing(s, k);
    if (id == k.create) return creating(s, k);
    if (id == k.remove) return deleting(s, k);
  }
  return false;
}

}  // namespace qorm::shell
