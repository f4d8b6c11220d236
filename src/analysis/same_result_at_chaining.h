// The same-result check at the start of chaining, without an exact constraint base.
#pragma once

#include "analysis/session.h"

namespace qorm::analysis {

// `testuj_wyniki_wielokrotne_bez_ograniczen`: warns, one note per pair of models of two kinds
// with one result, unless their go-ahead conditions are complementary or one of them is declared
// in an `exclusive_models` list; then, kind by kind, records in `wielokrotny_bez_ograniczen`
// each result that several mathematical models of the kind compute (extended ones: with one
// operation) under go-ahead conditions that are neither a complementary pair nor held by one
// `exclusive_models` list, shows a note for each and fails after the first kind that has one.
bool testuj_wyniki_wielokrotne_bez_ograniczen(Session& s);

}  // namespace qorm::analysis
