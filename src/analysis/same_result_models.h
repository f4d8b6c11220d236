// The check that models with the same result have mutually exclusive go-ahead conditions, at the
// exact-constraint load and at the start of chaining.
#pragma once

#include "analysis/session.h"

namespace qorm::analysis {

// At the exact-constraint load, after the base has been named: with a model base loaded, each
// pair of model kinds and then each kind is searched for a result whose go-ahead list the exact
// constraints do not settle, and the first such list of each search is tested through the rules
// that conclude its conditions (non-exclusion of their first flattenings). True when every
// tested list passes, and at once without a model base. A refusal is reported in the message
// window and notes, and unloads the rule, model and exact constraint bases whole; false also,
// with a message saying why and the bases untouched, when a truth assignment cannot be formed
// (no exact constraint) or flattening spent its budget.
bool testuj_wyniki_wszystkich_modeli_z_og(Session& s);

// At the start of chaining, while a model base but no exact constraint base is loaded: a result
// that several models of one kind compute under go-ahead conditions neither complementary nor
// declared exclusive refuses chaining after one note per such result; pairs of kinds sharing a
// result are only warned about. True when chaining may go on.
bool testuj_wyniki_wszystkich_modeli_bez_ograniczen(Session& s);

}  // namespace qorm::analysis
