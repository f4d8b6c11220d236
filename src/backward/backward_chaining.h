// The backward consultation as the chaining start hands it over: the type of hypothesis, then
// the choice and test of a hypothesis to the end of the consultation.
#pragma once

#include "session/session.h"

namespace qorm::backward {

// The dialog "Type of hypothesis"; the chosen type is left in `dane_int`.
void dlg_hipoteza_wybor_Create(Session& s);

// The choice of a hypothesis of the given type and its test, to the summary and the report.
bool opcja_z_menu_testowania(Session& s, int hypothesis_type);

}  // namespace qorm::backward
