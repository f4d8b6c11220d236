// The step dialog "Chaining" (10031) and its "End" button.
#include "shell/step_dialog.h"

#include <string>
#include <vector>

#include "shell/end_question.h"
#include "ui/errors.h"

namespace qorm::shell {

// The heading and lines are taken from tytul and dane_str only when tytul holds a fact, and then
// the parameter tables are cleared for the next dialog. Without one, the dialog is shown empty.
// The program ends only on End and a confirmed close.
void dlg_start_wnioskowania_Create(Session& s) {
  std::string heading;
  std::vector<std::string> lines;
  if (const facts::Str* tytul = s.shell.tytul.first()) {
    heading = tytul->value;
    s.shell.dane_str.walk([&](const facts::Str& line) { lines.push_back(line.value); });
    s.shell.dane_lista_int.clear();
    s.shell.dane_str.clear();
    s.shell.dane_lista_str.clear();
    s.shell.tytul.clear();
  }
  if (s.port.message_dialog(heading, lines, true) == ui::Closed::End && confirm_close(s))
    throw ui::EndProgram();
}

}  // namespace qorm::shell
