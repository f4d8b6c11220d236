// The base editor window: opening, its menu and its event handler.
#include "windows/editor_window.h"

#include <memory>

#include "platform/file_bytes.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "windows/client_editor.h"
#include "windows/editor_saving.h"
#include "windows/message_pane.h"

namespace qorm::windows {
namespace {

// The commands of the editor's menu.
constexpr int kUndo = 10057;
constexpr int kRedo = 10058;
constexpr int kCut = 10059;
constexpr int kCopy = 10060;
constexpr int kPaste = 10061;
constexpr int kDelete = 10062;
constexpr int kSaveAs = 10063;
constexpr int kSave = 10064;

// What an editor window knows of itself. `text` is the file's text until the creation event has
// put it into the editor, and is emptied then.
struct Editing {
  bool wrap = false;
  std::string shown{};  // the file whose text the window shows
  std::string saved{};  // the file its "Zapisz" writes
  EditedFile file{};
  std::shared_ptr<std::string> text{};
};

void create(Session& s, const Editing& e, ui::WindowId id) {
  s.port.add_control(id, client_editor(e.wrap, false));
  s.port.set_text(id, kClientEditor, *e.text);
  e.text->clear();
  e.text->shrink_to_fit();
  s.port.set_window_title(id, "Editing the file: " + platform::file_name_part(e.shown));
}

// Closing always renews the message pane; it forgets the loaded rule base only when this window
// edited that base's file, so that editing another base leaves the loaded one in place.
void destroyed(Session& s, const Editing& e) {
  const facts::Str* loaded = s.store.nazwa_re_pelna.first();
  if (loaded != nullptr && platform::same_file(loaded->value, e.saved)) s.store.nazwa_re.clear();
  renew_message_pane(s);
}

// The editing commands act on this window's own editor: its menu was used.
std::optional<bool> edit(Session& s, ui::WindowId id, int command) {
  const auto on_editor = [&](ui::EditorCommand c) {
    return s.port.editor_command(id, kClientEditor, c);
  };
  switch (command) {
    case kPaste:
      return on_editor(ui::EditorCommand::Paste);
    case kDelete:
      return on_editor(ui::EditorCommand::Delete);
    case kRedo:
      return on_editor(ui::EditorCommand::Redo);
    case kCopy:
      return on_editor(ui::EditorCommand::Copy);
    case kUndo:
      return on_editor(ui::EditorCommand::Undo);
    case kCut:
      return on_editor(ui::EditorCommand::Cut);
    default:
      return std::nullopt;
  }
}

bool win_edycja_eh(Session& s, const Editing& e, ui::WindowId id, const ui::WindowEvent& event) {
  switch (event.kind) {
    case ui::EventKind::Create:
      create(s, e, id);
      return true;
    case ui::EventKind::Destroy:
      destroyed(s, e);
      return true;
    case ui::EventKind::Menu:
      if (const std::optional<bool> done = edit(s, id, event.id)) return *done;
      if (event.id == kSaveAs) return save_as(s, id, kClientEditor, e.file);
      if (event.id == kSave) return save(s, id, kClientEditor, e.file);
      return false;
    case ui::EventKind::CloseRequest:
      return close_request(s, id, kClientEditor, e.file);
    case ui::EventKind::Size:
      return true;
    default:
      return false;
  }
}

}  // namespace

const std::vector<ui::MenuItem>& editor_menu() {
  static const ui::MenuItem separator{};
  static const std::vector<ui::MenuItem> menu{
      {0,
       "Edycja",
       {{kUndo, "Cofnij"},
        {kRedo, "Pon\xf3w"},  // "Ponów" in code page 1250
        separator,
        {kCut, "Wytnij"},
        {kCopy, "Kopiuj"},
        {kPaste, "Wklej"},
        {kDelete, "Usu\xf1"}}},  // "Usuń"
      separator,
      {kSaveAs, "Zapisz jako"},
      separator,
      {kSave, "Zapisz"},
  };
  return menu;
}

bool win_edycja_Create(Session& s) {
  const facts::Str* remembered = s.windows.pamietana_nazwa.first();
  if (remembered == nullptr) return false;
  Editing e{.saved = remembered->value};
  const facts::dane_do_edycji* handed = s.windows.dane_do_edycji.first();
  e.shown = handed != nullptr ? handed->file : e.saved;
  if (handed != nullptr) {
    e.file.mask = handed->mask;
    e.file.filters = handed->filters;
  }
  platform::FileError why;
  const std::optional<platform::FileBytes> bytes = platform::read_file_bytes(e.shown, &why);
  if (!bytes) {
    s.windows.pamietana_nazwa.clear();
    s.port.note("Attention error!", "The file " + e.shown +
                                        " can not be opened for editing: " + why.text +
                                        ".\nPick an existing file, or create it first with "
                                        "its creating command.");
    return false;
  }
  e.file.ends = line_ends_of(bytes->view());
  e.text = std::make_shared<std::string>(editor_text(bytes->view(), e.file.ends));
  e.wrap = ask_wrapping(s);
  const ui::WindowId id =
      s.port.create_window({.title = "qorm_AU", .rect = {100, 80, 699, 420}, .menu = editor_menu()},
                           [&s, e](ui::WindowId id, const ui::WindowEvent& event) {
                             return win_edycja_eh(s, e, id, event);
                           });
  s.windows.dla_zapisu.add({id, e.saved});
  s.windows.pamietana_nazwa.clear();
  s.port.pane_write("If you wish to edit yet another base or abstract file, click this window!\n");
  return true;
}

}  // namespace qorm::windows
