// The dialog "Type of hypothesis" (10020) that opens a backward consultation.
#pragma once

#include "backward/session.h"

namespace qorm::backward {

// Leaves the chosen type as the only `dane_int` fact: 1 narrow-sense (preset when it opens),
// 2 wide-sense. However it is closed, the last choice stands: it cannot cancel the consultation.
void dlg_hipoteza_wybor_Create(Session& s);

}  // namespace qorm::backward
