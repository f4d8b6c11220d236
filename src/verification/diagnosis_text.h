// The text operations the diagnostic reports share: type names, the text accumulator `tekst`,
// chains of rule numbers, and rule numbers as text.
#pragma once

#include <string>

#include "verification/session.h"

namespace qorm::verification {

// The type names of the faults of the rule base. They do not depend on what follows the
// knowledge-base name in the rule-base file name: a base loaded from "RUcars-2.AUB" is tested
// and reported like one loaded from "RUcars.AUB".
inline constexpr const char* kInconsistencyType = "IAU1";
// What the inconsistency tests count, where a report lists only the first ones.
inline constexpr const char* kInconsistencies = "inconsistencies";
inline constexpr const char* kRedundancyType = "RAU1";

// Puts an empty text in front of the accumulator; the text being assembled is its first fact.
void start_tekst(Session& s);
// `odczytaj_string`: appends `piece` to the first `tekst` fact, which then is the only one;
// fails, changing nothing, when there is none.
bool odczytaj_string(Session& s, const std::string& piece);
// `tworz_string`: appends every piece in order.
bool tworz_string(Session& s, const facts::Strings& pieces);
// The text being assembled; empty when there is none.
std::string tekst(const Session& s);

// `zmien_na_stringa1`: each number followed by "==>".
facts::Strings zmien_na_stringa1(const facts::Ints& numbers);
// `lista_str_int`: each number as decimal text.
facts::Strings lista_str_int(const facts::Ints& numbers);

// `pisz_podstawienie`: the numbers separated by " ==> ", then a line end, through the report
// text; fails, writing nothing, for an empty chain.
bool pisz_podstawienie(Session& s, const facts::Ints& chain);

}  // namespace qorm::verification
