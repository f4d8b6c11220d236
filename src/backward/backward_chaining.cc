// The backward consultation from the type of hypothesis to its end.
#include "backward/backward_chaining.h"

namespace qorm::backward {

void dlg_hipoteza_wybor_Create(Session& s) {
  s.shell.dane_int.clear();
  s.shell.dane_int.add(shell::Int{1});
}

bool opcja_z_menu_testowania(Session&, int) { return true; }

}  // namespace qorm::backward
