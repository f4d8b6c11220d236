// Stand-ins for the subsystems still to come: each succeeds and does nothing, but the abstract
// viewer shows the abstract.
#include "shell/later_checks.h"

#include <optional>
#include <vector>

#include "platform/files.h"

namespace qorm::shell {

// Each of these returns true without touching the session, so callers that continue on success
// always go on past them.
bool informuj_sprzecznosc_mz(Session&) { return true; }
bool informuj_sprzecznosc_mr(Session&) { return true; }

bool informuj_sprzecznosc_2(Session&) { return true; }
bool informuj_sprzecznosc_2p(Session&) { return true; }
bool testuj_nadmiar_2p(Session&) { return true; }
bool testuj_nadmiar_2pp(Session&) { return true; }

bool testuj_wyniki_wszystkich_modeli_z_og(Session&) { return true; }
bool testuj_wyniki_wszystkich_modeli_bez_ograniczen(Session&) { return true; }

// Nothing is shown when there is no `opis` fact or the file cannot be read.
void dlg_czytanie_opisu_Create(Session& s) {
  const facts::Str* path = s.shell.opis.first();
  if (path == nullptr) return;
  const std::optional<std::string> text = platform::read_text_file(path->value);
  if (!text) return;
  std::vector<std::string> lines;
  std::string line;
  // Lines split on '\n' alone; any '\r' stays in its line. For example, "a\nb" and "a\nb\n" both
  // give {"a", "b"}.
  for (char c : *text) {
    if (c != '\n') {
      line += c;
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  // Keeps a last line that has no newline after it. A final newline adds no empty line.
  if (!line.empty()) lines.push_back(line);
  s.port.message_dialog("Abstract inspection", lines, false);
}

}  // namespace qorm::shell
