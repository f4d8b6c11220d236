// The radio-button dialogs "Level of detail" and "Fact declaration mode".
#include "shell/choice_dialogs.h"

namespace qorm::shell {
namespace {

// Empties the table before adding, so dane_int holds exactly one answer afterwards, and a reader
// taking its first fact gets this one.
void record(Session& s, int value) {
  s.shell.dane_int.clear();
  s.shell.dane_int.add({value});
}

}  // namespace

// Both answers go through record, so dane_int ends with a single fact; the port's answer is
// written last and is the one that stays.
void radio_choice(Session& s, const ui::RadioDialog& dialog) {
  record(s, dialog.chosen);
  record(s, s.port.radio_dialog(dialog).value);
}

void dlg_poziom_szczegolowosci_Create(Session& s) {
  radio_choice(s, {10036,
                   "Level of detail",
                   "Choose level of message/report detail",
                   {"Low level of detail", "High level of detail"},
                   1});
}

void dlg_wnioskowanie_wybor_Create(Session& s) {
  radio_choice(s, {10037,
                   "Fact declaration mode",
                   "Choose fact declaration mode!",
                   {"Menu  for choosing facts", "Querrying the user"},
                   2});
}

}  // namespace qorm::shell
