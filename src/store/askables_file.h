// The askable conditions and arguments file: what a user is asked, written for people to read.
#pragma once

#include <string>

#include "store/session.h"

namespace qorm::store {

// Collects the askable conditions and arguments of the loaded bases that belong to no exact
// constraint, notes the exact constraints that hold askable names, and writes them to a file the
// user chooses; on success the file's name is left as the `nazwa_pliku_war_arg` fact for the
// caller to confirm. Always succeeds: a cancelled dialog or a file that cannot be written leaves
// no name (the user is told why a file could not be written).
void zachowaj(Session& s);

// Chooses the file, again after an overwrite was refused, and writes it.
void zachowaj_1(Session& s);

// What may be done with the file the user chose: write it anew, overwrite it with the user's
// consent, or nothing, when the user refused to overwrite it.
enum class FileChoice { New, Overwrite, Refused };

// New when `file` does not exist; otherwise asks whether to overwrite it. The note that it has
// been overwritten is the caller's, once the file is written.
FileChoice kontroluj_dopyty(Session& s, const std::string& file);

// True when the name is a member of no exact constraint; otherwise notes the number of the first
// constraint that holds it, for the rule base's conditions (the model base's arguments).
bool testuj_ograniczenie_dla_bazy_regul(Session& s, const std::string& condition);
bool testuj_ograniczenie_dla_bazy_modeli(Session& s, const std::string& argument);

void kasowanie_war_dopyt(Session& s);
void kasowanie_war_dopyt_bez_modeli(Session& s);
void kasowanie_arg_dopyt(Session& s);
void kasowanie_numer_ograniczenia_dla_bazy_regul(Session& s);
void kasowanie_numer_ograniczenia_dla_bazy_modeli(Session& s);

}  // namespace qorm::store
