// The abstract viewer: the heading made from the file's name, and the text.
#include "windows/abstract_viewer.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/upper_case.h"

namespace qorm::windows {
namespace {

// The file's name without its directory and its extension, in capitals.
std::string shown_name(const std::string& path) {
  std::string name = platform::file_name_part(path);
  const auto dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return platform::ansi_upper(name);
}

}  // namespace

void dlg_czytanie_opisu_Create(Session& s) {
  ui::AdviceTextDialog dialog{.title = "Abstract inspection", .heading = "", .text = ""};
  if (const facts::Str* path = s.store.opis.first()) {
    platform::FileError why;
    if (std::optional<std::string> text = platform::read_text_file(path->value, &why)) {
      dialog.heading = "Inspecting the abstract " + shown_name(path->value);
      dialog.text = std::move(*text);
    } else {
      s.port.note("Attention error!", "The abstract file " + path->value + " can not be read: " +
                                          why.text + ".\nWrite it anew with \"Abstract editing\".");
    }
  }
  s.port.advice_text_dialog(dialog);
}

}  // namespace qorm::windows
