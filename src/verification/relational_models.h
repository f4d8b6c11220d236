// Relational models whose go-ahead condition needs their own conclusion, directly or through the
// go-ahead conditions of other models.
#pragma once

#include "verification/session.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// Each relational basic model, then each relational extended one, whose go-ahead condition is its
// conclusion is recorded once per number and conclusion (`model_relacyjny_sprzeczny`); each other
// one whose go-ahead condition leads along the chains of models back to its conclusion is
// recorded with the first such chain (`relational_model_cycle`). Either sets the flag
// `model_rela_sprzeczny`. False when the budget is spent first.
bool badaj_sprzecznosc_modeli_relacyjnych(Session& s, WorkBudget& budget);

}  // namespace qorm::verification
