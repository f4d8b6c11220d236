// The negated relation that closes the explanations asking for the CF of a negated conclusion.
#include "explanation/negated_relation.h"

#include "inference/explanation_output.h"
#include "inference/model_arithmetic.h"
#include "inference/relations.h"

namespace qorm::explanation {

// `dialog` is taken by value so that its lines can be moved into the dialog store without copying.
bool show_negated_relation(Session& s, std::vector<std::string> dialog, const std::string& name_a,
                           const std::string& op, const std::string& name_b, double value_a,
                           double value_b) {
  // Both report lines are written first. If writing fails, the function returns before any dialog
  // line is queued, so no partial dialog is left behind.
  if (!write_lines(
          s, {{"    ", name_a, " ", op, " ", name_b}, {"    ", value_a, " ", op, " ", value_b}}))
    return false;
  dialog.push_back("    " + name_a + " " + op + " " + name_b);
  // Values go through sprv, so the dialog shows the same numbers as the report, e.g. 5 and 3
  // become "    5 >= 3".
  dialog.push_back("    " + inference::sprv(value_a) + " " + op + " " + inference::sprv(value_b));
  // The caller's lines are queued first, and the two relation lines appended above follow them,
  // before the heading is added.
  for (std::string& line : dialog) s.dialogs.dane_str.add(facts::Str{std::move(line)});
  add_heading(s, "Determine the certainty factor for the negated conclusion");
  show_step_dialog(s);
  return true;
}

bool show_violated_bound(Session& s, const facts::model_e& m, double v1, double v2, double v3,
                         const std::vector<std::string>& dialog,
                         const std::function<bool()>& go_on) {
  // The code indexes a[0] to a[2], so the model must have at least three arguments.
  const auto& a = m.args;
  // relacja_przeciwna_r gets the model's interval relation with each value paired with its
  // argument name, and calls back for a violated bound. In the tests, "<,<" with 3, 2, 1 first
  // gives "lo >= t"; the right bound "t >= hi" follows only after the callback returns false.
  return inference::relacja_przeciwna_r(
      m.op, v1, a[0], v2, a[1], v3, a[2], [&](const inference::OppositeBound& b) {
        // A bound counts as done only when it was shown and `go_on` is empty or returns true; a
        // false result lets the right bound be tried.
        return show_negated_relation(s, dialog, b.name_a, b.op, b.name_b, b.value_a, b.value_b) &&
               (!go_on || go_on());
      });
}

}  // namespace qorm::explanation
