// Saving an editor window's text.
#include "windows/editor_saving.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "windows/message_pane.h"

namespace qorm::windows {
namespace {

const facts::dla_zapisu* recorded(Session& s, ui::WindowId id) {
  return s.windows.dla_zapisu.first([&](const facts::dla_zapisu& f) { return f.window == id; });
}

void forget(Session& s, ui::WindowId id, const std::string& path) {
  s.windows.dla_zapisu.remove_first(
      [&](const facts::dla_zapisu& f) { return f.window == id && f.file == path; });
}

// Writes the editor's text to `path`, whole or not at all (the file is either the old one or the
// new one); false after a note that names the file and the reason.
bool write_text(Session& s, ui::WindowId id, int editor, const EditedFile& file,
                const std::string& path) {
  const std::optional<platform::FileError> error =
      platform::write_file(path, file_bytes(s.port.text(id, editor), file.ends));
  if (!error) return true;
  s.port.note("Attention error!",
              "The file " + path + " could not be saved: " + error->text + ".\n" +
                  platform::save_advice(*error) +
                  "\nThe text stays in the editor: save it again, or under another name with "
                  "\"Zapisz jako\".");
  return false;
}

// Saves over the recorded file of window `id` and closes it. The message-pane line is
// `pane_text`, the path, " has been saved" and `ending`; the note the same with `note_text` and
// the file name.
bool save_recorded(Session& s, ui::WindowId id, int editor, const EditedFile& file,
                   const std::string& pane_text, const std::string& note_text,
                   const std::string& ending) {
  const facts::dla_zapisu* f = recorded(s, id);
  if (f == nullptr) return false;
  const std::string path = f->file;
  if (!write_text(s, id, editor, file, path)) return true;
  s.port.pane_write(pane_text + path + " has been saved" + ending + "\n");
  s.port.note("Attention!",
              note_text + platform::file_name_part(path) + " has been saved" + ending);
  forget(s, id, path);
  s.port.destroy_window(id);
  return true;
}

// The chosen file name with the extension of the file mask ("RU*.AUB" gives ".AUB") when the
// name has none of its own; a cancelled dialog's empty name stays empty.
std::string with_extension(const std::string& chosen, const std::string& mask) {
  const std::size_t dot = mask.rfind('.');
  if (chosen.empty() || dot == std::string::npos ||
      mask.find_first_of("*?", dot) != std::string::npos ||
      platform::file_name_part(chosen).find('.') != std::string::npos)
    return chosen;
  return chosen + mask.substr(dot);
}

}  // namespace

bool save(Session& s, ui::WindowId id, int editor, const EditedFile& file) {
  return save_recorded(s, id, editor, file, "File : ", "File ", "");
}

bool save_as(Session& s, ui::WindowId id, int editor, const EditedFile& file) {
  ui::FileDialog dialog =
      file.mask.empty() ? ui::FileDialog{"*.*",
                                         {"RU*.AUB, MO*.AUB, EC*.AUB, UC*.AUB,  AD*.AUB", "*.AUB"},
                                         s.port.window_title(id)}
                        : ui::FileDialog{file.mask, file.filters, s.port.window_title(id)};
  // The new file goes beside the edited one, wherever the current directory is.
  if (const facts::dla_zapisu* f = recorded(s, id))
    dialog.folder = platform::split_path(f->file).directory;
  const std::string chosen = with_extension(s.port.file_save(dialog), file.mask);
  if (chosen.empty()) return false;
  if (!write_text(s, id, editor, file, chosen)) return true;
  s.port.pane_write("New base: " + chosen + " has been saved\n");
  s.port.note("Attention!", "New base: " + platform::file_name_part(chosen) + " has been saved.");
  if (!s.windows.dla_zapisu.remove_first(
          [&](const facts::dla_zapisu& f) { return f.window == id; }))
    return true;
  s.port.destroy_window(id);
  return true;
}

bool close_request(Session& s, ui::WindowId id, int editor, const EditedFile& file) {
  const int answer = s.port.ask("Saving", "Do you wish to save the base ?", {"&YES", "&NO"});
  if (answer == 0) return true;
  if (answer == 1 && recorded(s, id) != nullptr)
    return save_recorded(s, id, editor, file, "File: ", "File: ", ".");
  for (int command : {10070, 10071, 10072}) s.port.set_menu_enabled(command, false);
  s.port.destroy_window(id);
  renew_message_pane(s);
  return true;
}

}  // namespace qorm::windows
