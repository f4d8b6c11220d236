// Checks of values imported from a data source.
#include "windows/imported_values.h"

#include "store/quoted_text.h"

namespace qorm::windows {

std::string spr_znak(const std::string& c) { return c == "," ? "." : c; }

void sprawdz_przecinek(Session& s, const std::string& text, const std::string& accumulated) {
  if (text.empty()) return;
  // The text converted whole and stored once: storing it after every character, as the table
  // would show it after each, costs time with the square of its length.
  std::string converted = accumulated;
  converted.reserve(accumulated.size() + text.size());
  for (const char c : text) converted += spr_znak(std::string(1, c));
  s.windows.dane_przecinek.clear();
  s.windows.dane_przecinek.add(facts::Str{std::move(converted)});
}

void blad_real(Session& s, int error_code, const std::string& argument, const std::string& value) {
  s.port.note("Attention error!", "Error: " + std::to_string(error_code) + "\nThe value " +
                                      store::quoted_text(value) + " of the argument " +
                                      store::quoted_text(argument) +
                                      "\nis out of the range of real numbers and has not been "
                                      "imported.\n\nCorrect the value in the external data "
                                      "source and import it again.");
}

}  // namespace qorm::windows
