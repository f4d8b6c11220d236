// Arithmetical models whose result is one of their own arguments, directly or through the models
// that compute their arguments.
#pragma once

#include "verification/session.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// Appends the argument list of every arithmetical model to
// `lista_argumentow_modelu_arytmetycznego` (basic models in table order with their one or two
// arguments, extended, linear with coefficients then variables, polynomial with the variable then
// the coefficients), then tests each entry in turn: every occurrence of its result among its
// arguments is a direct finding (`model_arytmetyczny_sprzeczny`, flag `model_aryt_sprzeczny`);
// a model without one is walked through the models that compute its arguments, every argument
// and every such model in turn, and the first path found to a model whose arguments hold the
// result is its one nested finding (`model_arytmetyczny_sprzeczny_gleboko`, flag
// `model_sprzeczny_gleboko`). False when the budget is spent first.
bool badaj_sprzecznosc_modeli_arytmetycznych(Session& s, WorkBudget& budget);

// Whether either arithmetical flag holds "YES".
bool model_sprzeczny(const Session& s);

}  // namespace qorm::verification
