// The naming checks between the rule base and the model base.
#pragma once

#include "store/session.h"

namespace qorm::store {

// Succeeds when no name is concluded both by a rule and by a relational model, and no logical
// name (rule conclusion or condition, relational conclusion, go-ahead condition) is also a
// numeric name (argument or result of an arithmetical model). At the first kind of clash found it
// names the clashing names in the message window and a note, unloads the rule and the model base,
// removes the lists involved, greys both chaining commands and fails. A check whose lists are
// not all stored is passed over.
bool wnioski_modeli_a_wnioski_regul(Session& s);

}  // namespace qorm::store
