// The dialog "Type of hypothesis".
#include "backward/hypothesis_type_dialog.h"

#include "dialogs/choice_dialogs.h"

namespace qorm::backward {

void dlg_hipoteza_wybor_Create(Session& s) {
  dialogs::radio_choice(s, {10020,
                          "Type of hypothesis",
                          "Pick type of tested hypothesis",
                          {"Narrow-sense hypothesis", "Wide-sense hypothesis"},
                          1});
}

}  // namespace qorm::backward
