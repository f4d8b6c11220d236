// The chaining summary file, offered at the end of every consultation.
#pragma once

#include "inference/session.h"

namespace qorm::inference {

// Asks whether to save the summary of the consultation and, on "&YES", writes it to a file the
// user names: the summary labels, the conditions established as false (those of exact
// constraints left out) and with a CF of 0 or more, and the argument values established.
// Always succeeds: a cancelled dialog or a file that cannot be written saves nothing.
void podsumowanie(Session& s);

// Chooses the file and writes the summary; fails when no file was chosen or it could not be
// written (the user is told why).
bool podsumowanie_1(Session& s);

}  // namespace qorm::inference
