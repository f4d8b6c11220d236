// The state the base loads pass to each other: the knowledge-base name, the abstract's path, and
// the marks of a load in progress and of a syntax error.
#pragma once

#include "store/session.h"

namespace qorm::store {

void kasowanie_blad(Session& s);
void kasowanie_jestem_tu(Session& s);
void kasowanie_wyroznik(Session& s);
void kasowanie_opis(Session& s);

}  // namespace qorm::store
