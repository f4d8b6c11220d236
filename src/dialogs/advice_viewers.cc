// The viewers of advice texts: the choice of an advice file and the reading of its text.
#include "dialogs/advice_viewers.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/files.h"
#include "store/attachment_bases.h"
#include "store/quoted_text.h"
#include "store/side_file_paths.h"
#include "ui/ids.h"
#include "ui/sorted_list.h"

namespace qorm::dialogs {
namespace {

// Both dialogs carry the same caption.
const char* const kTitle = "Advice file inspection";

// Reads the advice file `name` of the knowledge base and shows it in dialog 10025. False when the
// file cannot be read: the user is told why, and may pick another.
bool show_advice_file(Session& s, const std::string& name) {
  if (name.empty()) return true;
  const std::optional<std::string> path = store::nazwa_pelna_rady(s, name);
  if (!path) return true;
  platform::FileError why;
  std::optional<std::string> text = platform::read_text_file(*path, &why);
  if (!text) {
    s.port.note("Attention error!", "The advice file " + store::quoted_text(*path) +
                                        " can not be read: " + why.text +
                                        ".\nPick another advice file, or put the file into "
                                        "the advice subdirectory of the knowledge base.");
    return false;
  }
  s.dialogs.dane_rada.add({std::move(*text)});
  dlg_czytanie_rady_Create(s);
  return true;
}

}  // namespace

void dlg_czytanie_rady_Create(Session& s) {
  ui::AdviceTextDialog dialog{kTitle, "", ""};
  if (const facts::Str* rada = s.dialogs.dane_rada.first()) {
    dialog.heading = "Expert advice:";
    dialog.text = rada->value;
  }
  s.port.advice_text_dialog(dialog);
  s.dialogs.dane_rada.clear();
}

void dlg_obejrzenie_pliku_tekstowego_rady_Create(Session& s) {
  ui::SideFileDialog dialog{.resource = ui::dialog::kAdviceFileInspection,
                            .title = kTitle,
                            .label = "Advice base:",
                            .prompt = "Pick advice file for inspection"};
  const std::optional<store::ActionResult> base = store::dzialanie_w_bazie_rad(s, 5);
  if (base && !base->text.empty()) {
    dialog.base = base->text;
    dialog.files = ui::sorted_as_listed(base->list);
  }
  s.port.side_file_dialog(dialog,
                          [&s](const std::string& name) { return show_advice_file(s, name); });
}

}  // namespace qorm::dialogs
