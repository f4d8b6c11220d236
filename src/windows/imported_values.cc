// Checks of values imported from a data source.
#include "windows/imported_values.h"

namespace qorm::windows {

std::string spr_znak(const std::string& c) { return c == "," ? "." : c; }

void sprawdz_przecinek(Session& s, const std::string& text, const std::string& accumulated) {
  std::string converted = accumulated;
  for (char c : text) {
    converted += spr_znak(std::string(1, c));
    s.windows.dane_przecinek.clear();
    s.windows.dane_przecinek.add(facts::Str{converted});
  }
}

void blad_real(Session& s, int error_code) {
  s.port.note("Attention error!",
              "Error: " + std::to_string(error_code) +
                  "\nImpossible to open directories\n\nDeclare a proper current directory\nby "
                  "entering the menu option 'Set-up'\nand choosing the option  'Specify the "
                  "current directory'");
}

}  // namespace qorm::windows
