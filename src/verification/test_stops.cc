// The messages of a rule that cannot be flattened and of a test stopped at its budget.
#include "verification/test_stops.h"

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

}  // namespace qorm::verification
