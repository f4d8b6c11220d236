// Checks of values imported from a data source: decimal commas, and values that are no number.
#pragma once

#include <string>

#include "windows/session.h"

namespace qorm::windows {

// One character of an imported number: "," becomes "."; any other character stays.
std::string spr_znak(const std::string& c);

// Converts `text` character by character, leaving `accumulated` followed by the converted text
// as the only `dane_przecinek` fact; an empty text leaves `dane_przecinek` as it was.
void sprawdz_przecinek(Session& s, const std::string& text, const std::string& accumulated);

// The note for an imported argument value that does not read as a number.
void blad_real(Session& s, int error_code);

}  // namespace qorm::windows
