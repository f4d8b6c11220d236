// The step dialog "Chaining" (10031) and its "End" button.
#include "dialogs/step_dialog.h"

#include <string>
#include <utility>
#include <vector>

#include "dialogs/end_question.h"
#include "ui/errors.h"

namespace qorm::dialogs {

void dlg_start_wnioskowania_Create(Session& s) {
  std::string heading;
  std::vector<std::string> lines;
  // Only with a title are the lines taken and the tables cleared. Without one, the heading and
  // lines stay empty and every table keeps its facts.
  if (const facts::Str* tytul = s.dialogs.tytul.first()) {
    heading = tytul->value;
    std::vector<facts::Str> rows = s.dialogs.dane_str.take_all();
    lines.reserve(rows.size());
    for (facts::Str& line : rows) lines.push_back(std::move(line.value));
    s.dialogs.dane_lista_int.clear();
    s.dialogs.dane_str.clear();
    s.dialogs.dane_lista_str.clear();
    s.dialogs.tytul.clear();
  }
  // End answered No falls through and returns as "&Continue" would; End answered Yes throws.
  if (s.port.message_dialog(heading, lines, true) == ui::Closed::End && confirm_close(s))
    throw ui::EndProgram();
}

}  // namespace qorm::dialogs
