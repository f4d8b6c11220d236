// Checks of values imported from a data source: decimal commas, and reals out of range.
#pragma once

#include <string>

#include "windows/session.h"

namespace qorm::windows {

// One character of an imported number: "," becomes "."; any other character stays.
std::string spr_znak(const std::string& c);

// Converts `text` character by character, leaving `accumulated` followed by the converted text
// as the only `dane_przecinek` fact; an empty text leaves `dane_przecinek` as it was.
void sprawdz_przecinek(Session& s, const std::string& text, const std::string& accumulated);

// The note for the imported value `value` of the argument `argument`, which is beyond the range
// of real numbers; `error_code` is that of the failed conversion. Both are quoted as a message
// quotes a text of any length.
void blad_real(Session& s, int error_code, const std::string& argument, const std::string& value);

}  // namespace qorm::windows
