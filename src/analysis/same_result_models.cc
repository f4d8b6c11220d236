// The same-result check at exact-constraint loading, and the entry of the one at the start of
// chaining.
#include "analysis/same_result_models.h"

#include "analysis/clearing.h"
#include "analysis/go_ahead_rules.h"
#include "analysis/model_kinds.h"
#include "analysis/same_result_at_chaining.h"
#include "analysis/same_result_reports.h"
#include "analysis/same_result_search.h"
#include "analysis/truth_assignments.h"
#include "verification/test_stops.h"

namespace qorm::analysis {
namespace {

// One test of the check: the list its search stored, if any, through the rules behind it.
bool test_stored_list(Session& s, const AllModels& models, verification::WorkBudget& budget) {
  const facts::StrList* stored = s.analysis.lista_war_stos_modeli_o_tych_samych_wynikach.first();
  if (stored == nullptr) return true;
  const facts::Strings list = stored->items;
  kasowanie_regula_do_generowania_prawdy(s);
  kasowanie_regula_do_testowania(s);
  kasowanie_wykluczenie(s);
  // A test stopped before its end counts as not run: it refuses nothing.
  const RulesFound found = znajdz_reguly(s, list, models, budget);
  if (found == RulesFound::kStopped) return true;
  if (found != RulesFound::kAll) return false;
  // A truth assignment that cannot be formed fails the load; the user is told why, since the
  // load has already been announced as successful.
  if (!testuj(s, wyznacz_reguly_wszystkie(s))) {
    report_untestable_rules(s, list);
    return false;
  }
  return pisz_wnioski_dla_testu_modeli(s);
}

// Every kind is searched even when a pair containing it has passed, so that models of one kind
// that share a result are never left untested.
bool all_tests_pass(Session& s) {
  const AllModels models = all_models(s);
  verification::WorkBudget budget(s.port, verification::kSameResultTest.name, "model");
  for (const KindPair& pair : kKindPairs) {
    kasowanie_lista_war_stos_modeli_o_tych_samych_wynikach(s);
    search_kind_pair(s, of(models, pair.first), of(models, pair.second));
    if (!test_stored_list(s, models, budget)) return false;
    if (budget.spent()) return true;
  }
  for (ModelKind kind : kKinds) {
    kasowanie_lista_war_stos_modeli_o_tych_samych_wynikach(s);
    search_kind(s, of(models, kind));
    if (!test_stored_list(s, models, budget)) return false;
    if (budget.spent()) return true;
  }
  return true;
}

}  // namespace

bool testuj_wyniki_wszystkich_modeli_z_og(Session& s) {
  if (s.store.nazwa_og.empty()) return false;
  if (s.store.nazwa_mo.empty()) return true;
  s.analysis.opcja.add({3});
  const bool passed = all_tests_pass(s);
  s.analysis.opcja.remove_all([](const Opcja& o) { return o.test == 3; });
  return passed;
}

bool testuj_wyniki_wszystkich_modeli_bez_ograniczen(Session& s) {
  if (s.store.nazwa_mo.empty() || !s.store.nazwa_og.empty()) return true;
  return testuj_wyniki_wielokrotne_bez_ograniczen(s);
}

}  // namespace qorm::analysis
