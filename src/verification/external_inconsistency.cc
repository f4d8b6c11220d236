// The external-inconsistency search, its verdict and its load-time offer.
#include "verification/external_inconsistency.h"

#include "store/report.h"
#include "ui/ids.h"
#include "verification/diagnosis_text.h"
#include "verification/external_walk.h"
#include "verification/flattenings.h"
#include "verification/listed_findings.h"
#include "verification/test_stops.h"

namespace qorm::verification {

bool badaj_sprzecznosc_1z(Session& s, WorkBudget& budget) {
  // Both lists are emptied first, so a rerun never mixes in the findings or verdict of an earlier
  // run.
  s.verification.reguly_sprzeczne.clear();
  s.verification.sprzecznosc_1z.clear();
  const RuleIndex& index = current_index(s);
  // One walk, over the current index and key cycles, is reused for every root rule in index order.
  ExternalWalk walk(s, index, current_key_cycles(s), budget);
  for (std::size_t root = 0; root < index.rules.size(); ++root) {
    // Progress is reported to the budget as the root's place out of the rule count.
    budget.position(root, index.rules.size());
    // A false return ends the loop over roots. Only budget.spent() below decides whether a verdict
    // still follows.
    if (!walk.from(static_cast<int>(root))) break;
  }
  // The tally is recorded before the budget check, so a stopped search still leaves the count of
  // what it met.
  record_count(s, kExternalTest, walk.tally());
  if (budget.spent()) return false;
  // "YES" whenever at least one finding was kept, otherwise "NO".
  s.verification.sprzecznosc_1z.add({s.verification.reguly_sprzeczne.empty() ? "NO" : "YES"});
  return true;
}

bool informuj_sprzecznosc_1z(Session& s) {
  const facts::Str* loaded = s.store.nazwa_re.first();
  if (loaded == nullptr) return true;
  const std::string name = loaded->value;
  const std::string type = kInconsistencyType;
  // Any earlier stop of this test is forgotten before running it afresh under a new budget named
  // after the test.
  forget_stop(s, kExternalTest);
  WorkBudget budget(s.port, kExternalTest.name);
  const bool completed = badaj_sprzecznosc_1z(s, budget);
  // The budget is closed before its stop is read for the report of an unfinished search.
  budget.close();
  if (!completed) {
    // Its findings so far are kept for the diagnosis, but refuse nothing: no verdict is recorded.
    const bool partial = !s.verification.reguly_sprzeczne.empty();
    report_unfinished(s, kExternalTest, name, budget.stop(), partial);
    mark_listed_findings(s, kExternalTest, kInconsistencies);
    if (partial) s.port.set_menu_enabled(ui::menu::kDiagnosingExternalInconsistencies, true);
    return true;
  }
  // A consistent base gets its verdict in the pane and in a note, and succeeds.
  if (s.verification.reguly_sprzeczne.empty()) {
    s.port.pane_write(" The loaded rule base" + name + "\n");
    s.port.pane_write(" is not externally inconsistent.  " + type + " sprzeczna.");
    s.port.note("Information on inconsistency", "Augmented Uncertain Rule Base\n   " + name +
                                                    "\nis not externally " + type +
                                                    " inconsistent.");
    return true;
  }
  // An inconsistent base: the report text states that it may only be edited and points to the
  // diagnosing option.
  store::pisz(s, " The rule base contains at least one external inconsistency ");
  store::piszcr(s);
  store::pisz(s, " of type " + type + ".");
  store::piszcr(s);
  store::piszcr(s);
  for (const char* line :
       {" The loaded rule base may be only edited, but not used for chaining.",
        " Neither is it possible to load the corresponding constraint base.",
        " You may however run a diagnostic check revealing the nature of ", " inconsistency.",
        " For this  proceed with the loaded rule base and enter the "}) {
    store::pisz(s, line);
    store::piszcr(s);
  }
  store::pisz(s, " option: 'Rule Base /Diagnosing External Inconsistencies'");
  store::piszcr(s);
  store::piszcr(s);
  store::pisz(s, " where a detailed message highlighting the nature of inconsistencies");
  store::piszcr(s);
  store::pisz(s, " is to be found.");
  store::piszcr(s);
  store::piszcr(s);
  // The listed findings are marked as in the unfinished case, before the note is shown.
  mark_listed_findings(s, kExternalTest, kInconsistencies);
  s.port.note("Information on inconsistency",
              "Augmented Uncertain Rule Base\n   " + name +
                  "\ncontains at least one external inconsistency \nof type  " + type +
                  ".\n\nThe loaded rule base may be only edited, \nbut not used for chaining."
                  "\nNeither is it possible to load the corresponding \nconstraint, model or "
                  "advice base.\nYou may however run a diagnostic check \nrevealing the nature "
                  "of  inconsistency.\nFor this  enter the option \n   'Uncertain Rule Base\n  "
                  "   Diagnosing External Inconsistencies'\nwhere a detailed message "
                  "highlighting the nature \nof inconsistencies is to be found.");
  // The diagnosing entry is enabled, and false is returned so that the caller can treat the base
  // as refused.
  s.port.set_menu_enabled(ui::menu::kDiagnosingExternalInconsistencies, true);
  return false;
}

// Nothing is asked when no rule base is loaded. The explanation goes to the pane before the
// question.
bool testuj_sprzecznosc_1z(Session& s) {
  const facts::Str* loaded = s.store.nazwa_re.first();
  if (loaded == nullptr) return true;
  const std::string name = loaded->value;
  s.port.pane_write("The loaded rule base " + name +
                    " may be tested for external inconsistencies.\n"
                    "This test may take a lot of time for large and heavily nested rule bases. "
                    "\n\n"
                    "This test should be used while developing or modifying rule bases.\n"
                    "For routine uses of the rule base the test should be bypassed.\n"
                    "Remember that external inconsistencies may break down the chaining "
                    "process.\n");
  const std::string question =
      "Augmented Uncertain Rule Base\n   " + name +
      "\nmay be tested for external inconsistencies.\n\nThis test may take a lot of time for "
      "\nlarge and heavily nested rule bases. \nThis test should be performed while "
      "\ndeveloping or modifying rule bases.\nFor routine uses of the rule base \nthe test "
      "should be bypassed.\nRemember that external inconsistencies \nmay break down the "
      "chaining process.\n\nDo you wish to test the rule base \nfor external inconsistencies?";
  // Any answer other than 1 is taken as declining: the test is skipped and the call succeeds.
  if (s.port.ask("Choose", question, {"Yes", "No"}) != 1) return true;
  return informuj_sprzecznosc_1z(s);
}

}  // namespace qorm::verification
