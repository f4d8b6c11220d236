// The radio-button dialogs "Level of detail" and "Fact declaration mode".
#include "dialogs/choice_dialogs.h"

#include "ui/ids.h"

namespace qorm::dialogs {
namespace {

// Clearing first leaves `value` as the only `dane_int` fact.
void record(Session& s, int value) {
  s.dialogs.dane_int.clear();
  s.dialogs.dane_int.add({value});
}

}  // namespace

void kasowanie_szczegolowosc(Session& s) { s.dialogs.szczegolowosc.clear(); }

bool opcja_z_menu_szczegolowosci(Session& s, int level) {
  switch (level) {
    case 1:
      kasowanie_szczegolowosc(s);
      // The literal is split so that the hex escape ends at its byte; written as one literal, the
      // "a" after it would be read as another hex digit.
      s.dialogs.szczegolowosc.add(
          facts::Str{"ma\xB3"
                     "a"});  // "mała" in code page 1250
      return true;
    case 2:
      kasowanie_szczegolowosc(s);
      s.dialogs.szczegolowosc.add(
          facts::Str{"du\xBF"
                     "a"});  // "duża"
      return true;
    // Level 3 leaves the stored level as it stands.
    case 3:
      return true;
    default:
      return false;
  }
}

void radio_choice(Session& s, const ui::RadioDialog& dialog) {
  // The default is recorded before the dialog opens, so `dane_int` holds it while the dialog is
  // shown, and the returned value then replaces it.
  record(s, dialog.chosen);
  record(s, s.port.radio_dialog(dialog).value);
}

void dlg_poziom_szczegolowosci_Create(Session& s) {
  radio_choice(s, {ui::dialog::kLevelOfDetail,
                   "Level of detail",
                   "Choose level of message/report detail",
                   {"Low level of detail", "High level of detail"},
                   1});
}

void dlg_wnioskowanie_wybor_Create(Session& s) {
  radio_choice(s, {ui::dialog::kFactDeclarationMode,
                   "Fact declaration mode",
                   "Choose fact declaration mode!",
                   {"Menu  for choosing facts", "Querrying the user"},
                   2});
}

}  // namespace qorm::dialogs
