// The abstract viewer.
#include "windows/abstract_viewer.h"

#include <optional>
#include <vector>

#include "platform/files.h"

namespace qorm::windows {

void dlg_czytanie_opisu_Create(Session& s) {
  const facts::Str* path = s.store.opis.first();
  if (path == nullptr) return;
  const std::optional<std::string> text = platform::read_text_file(path->value);
  if (!text) return;
  std::vector<std::string> lines;
  std::string line;
  for (char c : *text) {
    if (c != '\n') {
      line += c;
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  s.port.message_dialog("Abstract inspection", lines, false);
}

}  // namespace qorm::windows
