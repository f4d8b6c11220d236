// The messages of a rule that cannot be flattened and of a test stopped at its budget.
#include "verification/test_stops.h"

#include "store/load_state.h"
#include "store/model_base.h"
#include "verification/clearing.h"

namespace qorm::verification {

void report_unflattenable_rule(Session& s, int no) {
  s.port.pane_write(" Rule " + std::to_string(no) +
                    " cannot be flattened to the end: its conditions lead through rules back to"
                    " themselves (or a condition name begins with \"nn\"), so its flattening"
                    " stops here.\n"
                    " The test for external inconsistencies shows the rules to change.\n");
}

void report_stopped(Session& s, const std::string& work) {
  const facts::Str* name = s.store.nazwa_re.first();
  const std::string base = name == nullptr ? "" : name->value;
  s.port.pane_write(" " + work + " of rule base " + base +
                    " has been stopped: it would take too long.\n"
                    " Make the rule base smaller, for example split it into several knowledge"
                    " bases or let fewer rules conclude the same condition, and load it again.\n"
                    " The rule base stays loaded for editing.\n");
  s.port.note("Attention!", work + " of Augmented Uncertain Rule Base\n   " + base +
                                "\nhas been stopped: it would take too long.\nMake the rule base "
                                "smaller, for example split it \ninto several knowledge bases or "
                                "let fewer rules \nconclude the same condition, and load it "
                                "again.\nThe rule base stays loaded for editing.");
}

void report_stopped_test(Session& s, const std::string& test) {
  report_stopped(s, test);
  s.verification.stopped_test.add({test});
}

void report_stopped_model_test(Session& s, const std::string& test) {
  const facts::Str* name = s.store.nazwa_mo.first();
  const std::string base = name == nullptr ? "" : name->value;
  s.port.pane_write(" " + test + " of model base " + base +
                    " has been stopped: it would take too long.\n"
                    " Make the bases smaller, for example split them into several knowledge bases"
                    " or let fewer models and rules depend on one another, and load the model base"
                    " again.\n"
                    " The model base has not been loaded.\n");
  s.port.note("Attention!", test + " of Augmented Uncertain Model Base\n   " + base +
                                "\nhas been stopped: it would take too long.\nMake the bases "
                                "smaller, for example split them \ninto several knowledge bases "
                                "or let fewer models \nand rules depend on one another, and load "
                                "\nthe model base again.\nThe model base has not been loaded.");
  // Findings made before the stop would refuse chaining with the rule base alone.
  kasowanie_model_arytmetyczny_sprzeczny(s);
  kasowanie_model_arytmetyczny_sprzeczny_gleboko(s);
  kasowanie_model_relacyjny_sprzeczny(s);
  kasowanie_modeli_i_regul_sprzecznych(s);
  store::unload_model_base(s);
  store::kasowanie_listy_argumentow_modeli(s);
  store::kasowanie_jestem_tu(s);
}

}  // namespace qorm::verification
