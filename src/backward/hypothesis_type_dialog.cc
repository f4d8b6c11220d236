// The dialog "Type of hypothesis".
#include "backward/hypothesis_type_dialog.h"

#include "dialogs/choice_dialogs.h"
#include "ui/ids.h"

namespace qorm::backward {

void dlg_hipoteza_wybor_Create(Session& s) {
  // The trailing 1 presets the first option, narrow-sense, and that value stands when the dialog
  // is cancelled, as its test shows.
  dialogs::radio_choice(s, {ui::dialog::kTypeOfHypothesis,
                            "Type of hypothesis",
                            "Pick type of tested hypothesis",
                            {"Narrow-sense hypothesis", "Wide-sense hypothesis"},
                            1});
}

}  // namespace qorm::backward
