// The viewers of the graphics and sound bases.
#include "windows/side_file_viewers.h"

#include <optional>

#include "dialogs/sound_playback.h"
#include "store/attachment_bases.h"
#include "store/side_file_paths.h"
#include "ui/ids.h"
#include "ui/sorted_list.h"
#include "windows/graphics_window.h"

namespace qorm::windows {
namespace {

using Action = std::optional<store::ActionResult> (*)(store::Session&, int);

// The dialog's list and base name: those of the base's file list, or empty.
ui::SideFileDialog filled(Session& s, ui::SideFileDialog dialog, Action action) {
  const std::optional<store::ActionResult> base = action(s, 2);
  if (base && !base->text.empty()) {
    dialog.base = base->text;
    dialog.files = ui::sorted_as_listed(base->list);
  }
  return dialog;
}

bool named_by(const FactTable<facts::attachment>& entries, const std::string& name) {
  return entries.contains([&](const facts::attachment& a) { return a.file == name; });
}

// The path of a chosen file: the first candidate that exists, so that a name written without its
// extension finds its file as a consultation finds it; else the first candidate, which the viewer
// then names as missing.
std::optional<std::string> chosen_path(const facts::Strings& candidates) {
  if (candidates.empty()) return std::nullopt;
  if (std::optional<std::string> found = store::first_existing(candidates)) return found;
  return candidates.front();
}

// "&OK" of 10044: false, keeping the dialog open, while nothing of the base is chosen.
bool show_picture_file(Session& s, const std::string& name) {
  if (name.empty() || !named_by(s.store.graphics, name)) return false;
  const std::optional<std::string> path = chosen_path(store::nazwa_pelna_grafiki(s, name));
  if (!path) return false;
  s.dialogs.dane_graf.clear();
  s.dialogs.dane_graf.add({*path});
  win_przeglad_grafiki_Create(s);
  return true;
}

// "&OK" of 10038, likewise.
bool play_chosen_sound(Session& s, const std::string& name) {
  if (name.empty() || !named_by(s.store.sounds, name)) return false;
  const std::optional<std::string> path = chosen_path(store::nazwa_pelna_melodii(s, name));
  if (!path) return false;
  play_sound_file(s, *path);
  return true;
}

}  // namespace

void dlg_obejrzenie_pliku_graficznego_Create(Session& s) {
  const ui::SideFileDialog dialog = filled(s,
                                           {.resource = ui::dialog::kGraphicsFileInspection,
                                            .title = "Graphics file inspection",
                                            .label = "Graphics base",
                                            .prompt = "Pick graphics file for inspection"},
                                           store::dzialanie_w_bazie_grafiki);
  s.port.side_file_dialog(dialog,
                          [&s](const std::string& name) { return show_picture_file(s, name); });
}

void dlg_przesluchanie_dzwieku_Create(Session& s) {
  const ui::SideFileDialog dialog = filled(s,
                                           {.resource = ui::dialog::kMelodyInspection,
                                            .title = "Melody inspection",
                                            .label = "Melody Base:",
                                            .prompt = "Pick melody file for inspection"},
                                           store::dzialanie_w_bazie_melodii);
  s.port.side_file_dialog(dialog,
                          [&s](const std::string& name) { return play_chosen_sound(s, name); });
}

void play_sound_file(Session& s, const std::string& path) {
  dialogs::play_sound(s, path);
  s.port.pane_write(s.port.module_path() + "\n");
}

}  // namespace qorm::windows
