// The model-base verdict: both tests, then the refusal of an inconsistent model base.
#include "verification/model_inconsistency.h"

#include <string>

#include "store/model_base.h"
#include "store/report.h"
#include "ui/ids.h"
#include "verification/arithmetic_models.h"
#include "verification/diagnosis_text.h"
#include "verification/listed_findings.h"
#include "verification/relational_models.h"
#include "verification/test_stops.h"

namespace qorm::verification {
namespace {

// True when any entry of the flag table holds exactly "YES". An empty table, or one holding any
// other value, counts as not set.
bool holds_yes(const FactTable<facts::Str>& flag) {
  return flag.contains([](const facts::Str& f) { return f.value == "YES"; });
}

// Writes the text and then a line break. The RefusesTheBase test shows these lines reaching both
// the message pane and the report text.
void line(Session& s, const std::string& text) {
  store::pisz(s, text);
  store::piszcr(s);
}

}  // namespace

// Reads the four finding tables, not the YES flags. It therefore still sees what a stopped test
// stored after its flags have been cleared.
bool has_model_findings(const Session& s) {
  const Tables& v = s.verification;
  return !v.model_arytmetyczny_sprzeczny.empty() ||
         !v.model_arytmetyczny_sprzeczny_gleboko.empty() || !v.model_relacyjny_sprzeczny.empty() ||
         !v.relational_model_cycle.empty();
}

// The && short-circuits: when the arithmetical tests spend the budget, the relational test is
// never started and the result is false.
bool test_model_base(Session& s, WorkBudget& budget) {
  return badaj_sprzecznosc_modeli_arytmetycznych(s, budget) &&
         badaj_sprzecznosc_modeli_relacyjnych(s, budget);
}

bool informuj_sprzecznosc_mz(Session& s) {
  // Clears the stop recorded by an earlier run before testing, so only a stop of this run can be
  // reported below.
  forget_stop(s, kModelTest);
  WorkBudget budget(s.port, kModelTest.name, "model");
  const bool completed = test_model_base(s, budget);
  // The budget is closed before any output, whether the tests completed or not. Its stop reason is
  // still read from it further down.
  budget.close();
  const Tables& found = s.verification;
  // The count is the sum over all four finding tables. For example, two direct findings, one
  // nested and one relational cycle record 4.
  record_count(s, kModelTest,
               found.model_arytmetyczny_sprzeczny.size() +
                   found.model_arytmetyczny_sprzeczny_gleboko.size() +
                   found.model_relacyjny_sprzeczny.size() + found.relational_model_cycle.size(),
               false);
  if (!completed) {
    // The findings so far are kept for the diagnosis as a partial list, but the flags go: they
    // would refuse chaining, which only a finished test may do.
    Tables& v = s.verification;
    v.model_aryt_sprzeczny.clear();
    v.model_sprzeczny_gleboko.clear();
    v.model_rela_sprzeczny.clear();
    // Taken after the flags are cleared, which does not matter: has_model_findings reads only the
    // finding tables.
    const bool partial = has_model_findings(s);
    const facts::Str* loaded = s.store.nazwa_mo.first();
    // An empty name stands for the base when no model base name is loaded.
    report_unfinished(s, kModelTest, loaded == nullptr ? "" : loaded->value, budget.stop(),
                      partial);
    mark_listed_findings(s, kModelTest, kInconsistencies);
    // The diagnosis menu is enabled only when something was found. A stopped test with no finding
    // leaves the menu as it was.
    if (partial) s.port.set_menu_enabled(ui::menu::kDiagnosingModelBaseInconsistencies, true);
    // Succeeds so that the load goes on, as it does after a declined test.
    return true;
  }
  // A base is refused when model_sprzeczny holds or the relational flag holds "YES". Otherwise it
  // passes with no output.
  if (!model_sprzeczny(s) && !holds_yes(s.verification.model_rela_sprzeczny)) return true;
  const facts::Str* loaded = s.store.nazwa_mo.first();
  // Without a loaded name there is nothing to name or refuse. The call fails silently and leaves
  // the flags set.
  if (loaded == nullptr) return false;
  const std::string name = loaded->value;
  // The name is kept here before nazwa_mo is removed at the end, since diagnosed_model_base finds
  // a refused base only through duplikat_nazwy_mo.
  s.store.duplikat_nazwy_mo.add({name});
  line(s, " The model base " + name + " contains at least one inconsistency. ");
  line(s, " The model base may be only edited, but not used for chaining.");
  line(s, " You may also run a diagnostic check revealing the nature of ");
  line(s, " inconsistency.");
  line(s, " For this proceed to the option: ");
  line(s, " 'Uncertain Model Base/Diagnosing Model Base inconsistencies'");
  store::piszcr(s);
  line(s, " where a detailed message highlighting the nature of inconsistencies");
  line(s, " is to be found.");
  store::piszcr(s);
  mark_listed_findings(s, kModelTest, kInconsistencies);
  s.port.note("Diagnostic Report on model inconsistencies",
              "Augmented Uncertain Model Base\n   " + name +
                  "\ncontains at least one inconsistency.\nThe loaded model base may be edited,"
                  "\nbut not used for chaining.\nYou may also run a diagnostic check revealing"
                  "\nFor this proceed to the option:\n   'Uncertain Model Base\n     Diagnosing "
                  "Model Base inconsistencies'\nwhere a detailed message highlighting the nature "
                  "of inconsistencies is to be found.");
  s.port.set_menu_enabled(ui::menu::kDiagnosingModelBaseInconsistencies, true);
  // Only the name goes; the models stay in memory for the report, whose closing unloads them.
  store::kasowanie_nazwy_mo(s);
  return false;
}

}  // namespace qorm::verification
