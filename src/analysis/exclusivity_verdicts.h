// The verdicts of the exclusivity tests of rule conclusions.
#pragma once

#include "analysis/session.h"

namespace qorm::analysis {

// Whether one condition stands in the condition list of every rule under test; false when there
// is no rule under test.
bool testowanie_obecnosci_wspolnych_warunkow(const Session& s);

// Whether the condition lists of the rules under test have more than one length.
bool testowanie_roznej_liczby_warunkow(const Session& s);

// `pisz_wnioski`: the verdict of the finished test of the first `opcja` fact, chosen by its flag,
// a shared condition and differing lengths: a header line in the message window, then for each
// rule under test a line there and a note. Nothing enters the report text.
void pisz_wnioski(Session& s);

}  // namespace qorm::analysis
