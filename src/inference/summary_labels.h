// The labels that head the chaining summary, asked for when a consultation starts.
#pragma once

#include "inference/session.h"

namespace qorm::inference {

// Asks "Save summary labels?"; on "&YES" asks for labels until "Next label?" is answered "&NO",
// the only way out: a cancelled label prompt is shown again.
void generuj_etykiety(Session& s);
void generuj_etykiety_dalej(Session& s);

}  // namespace qorm::inference
