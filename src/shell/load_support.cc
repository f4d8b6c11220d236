// The helpers of the load sequences.
#include "shell/load_support.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "store/kb_name.h"
#include "windows/abstract_viewer.h"

namespace qorm::shell {
// knowledge_base_token splits the name. For "/kb/BASES/RUcars.AUB", the token "cars" goes to the
// end of wyroznik and the rest, ".AUB", goes to the front of rozszerzenie.
bool pamietaj_wyroznik_nazwy(Session& s, const std::string& file_name) {
  const std::optional<store::Token> name = store::knowledge_base_token(file_name);
  if (!name) return false;
  s.verification.rozszerzenie.add_front(facts::Str{name->rest});
  s.store.wyroznik.add(facts::Str{name->token});
  return true;
}

bool korespondencja(Session& s, const std::string& file_name) {
  const facts::Str* rule_base = s.store.nazwa_re.first();
  // With no rule base loaded there is nothing to match, so every further base is accepted.
  if (rule_base == nullptr) return true;
  const std::optional<store::Token> name = store::knowledge_base_token(file_name);
  // An exact, case-sensitive comparison with any recorded name, so "MOCars.AUB" is refused next to
  // a rule base named "cars".
  if (name &&
      s.store.wyroznik.contains([&](const facts::Str& w) { return w.value == name->token; }))
    return true;
  const std::string base = platform::file_name_part(file_name);
  s.port.pane_write("\n");
  // Each text is written with a blank line after it.
  for (const std::string& text :
       {std::string(" The chosen base "), "      " + base,
        std::string(" is not compatible with the already loaded rule base  "),
        "      " + rule_base->value, std::string(" and therefore can not be loaded.")})
    s.port.pane_write(text + "\n\n");
  s.port.note("Attention error!", "The chosen base\n   " + base +
                                      "\nis not compatible with the already loaded \nelementary "
                                      "uncertain rule base\n    " +
                                      rule_base->value + "\nand therefore can not be loaded.");
  return false;
}

bool obsluga_bledu_konsultacji(Session& s, const std::string& file_name,
                               const store::LoadError& error) {
  // Every fault of a line is shown where it stands, the numbers beyond their range too, on a
  // line of any length, which the message quotes around the fault. An empty line, which has no
  // column, is left to the load's fallbacks, which tell of empty lines.
  const bool line_fault = (error.number >= store::load_error::kNoInteger &&
                           error.number <= store::load_error::kBadArgumentEnd) ||
                          error.number == store::load_error::kRealTooLarge ||
                          error.number == store::load_error::kIntegerRange;
  // A position of zero or below has no column for the caret to point at.
  if (!line_fault || error.position <= 0) return false;
  const store::QuotedLine& line = error.line;
  // column counts within the quoted text, which may be a window around the fault rather than the
  // whole line. Column 1 gives no blanks, which puts the caret under the first character.
  const std::string blanks(static_cast<std::size_t>(line.column - 1), ' ');
  const std::string message = store::load_error_message(error.number);
  s.port.pane_write("\n");
  // This "error" is what load_rule_base's syntax-error alternative looks for.
  s.store.blad.add(facts::Str{"error"});
  s.port.pane_write("\nSyntax error in file " + file_name + "\n" + line.text + "\n" + blanks +
                    "^\n" + message + "\n\n");
  // The note repeats the blanks but has no caret.
  s.port.note("Exception handling", "Syntax error in file " + platform::file_name_part(file_name) +
                                        "\n\n" + line.text + "\n" + blanks + "\n" + message);
  return false;
}

bool wyznacz_nazwe_opisu(Session& s) {
  const facts::Str* name = s.store.wyroznik.first();
  if (name == nullptr) return false;
  // Put in front, so opis.first() is the newest abstract and czytaj_opis tries it first.
  s.store.opis.add_front(facts::Str{"..\\ABSTRACTS\\" + name->value + ".ABS"});
  return true;
}

bool czytaj_opis(Session& s) {
  // Stops at the first path whose file exists and shows it; paths to missing files are passed
  // over.
  s.store.opis.walk_until([&](const facts::Str& path) {
    if (!platform::file_exists(path.value)) return false;
    windows::dlg_czytanie_opisu_Create(s);
    return true;
  });
  // Succeeds even when no file was found.
  return true;
}

}  // namespace qorm::shell
