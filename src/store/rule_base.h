// The rule base: its clearing operations and its action entry `dzialanie_w_bazie_regul`.
#pragma once

#include <optional>

#include "store/action_result.h"
#include "store/session.h"

namespace qorm::store {

// Clearing operations: each removes every fact of the tables it names.
void kasowanie_fakt(Session& s);                            // fact
void kasowanie_dregula(Session& s);                         // rule
void kasowanie_dopytywalnych_dla_wyswietlania(Session& s);  // the display list
void kasowanie_nazwy_re(Session& s);                        // nazwa_re, then nazwa_re_pelna
void kasowanie_listy_warunkow(Session& s);                  // lista_warunkow
void kasowanie_listy_wnioskow_regul(Session& s);            // lista_wnioskow_regul
void kasowanie_listy_warunkow_i_argumentow_dopytywalnych(Session& s);
void kasowanie_dysjunkt(Session& s);  // `disjunctive_rule`, not the chaining table `dysjunkt`

// The rule-base commands of the main menu: 1 the text of the rule-base file (sets the title),
// 2 the askable conditions with their caption, 4 clears the base after a new one was created,
// 5 unloads it after its file was deleted. The reports on its inconsistencies and redundancies
// are the verification's own. Any other option fails, and so does an option whose base is
// missing.
std::optional<ActionResult> dzialanie_w_bazie_regul(Session& s, int option);

}  // namespace qorm::store
