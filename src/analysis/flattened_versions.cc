// The flattened versions of one rule, each in a line and a question box.
#include "analysis/flattened_versions.h"

#include "store/fact_file.h"
#include "verification/flattenings.h"
#include "verification/test_stops.h"

namespace qorm::analysis {

bool show_flattened_versions(Session& s, std::size_t position, verification::WorkBudget& budget,
                             const VersionQuestion& box) {
  const verification::RuleIndex& index = verification::current_index(s);
  const verification::IndexedRule& rule = index.rules[position];
  const std::string number = std::to_string(rule.no);
  const std::string& conclusion = index.text(rule.conclusion);
  // Holds the last answer. The callback returns it, and a true return ends the walk, so no further
  // version is made.
  bool declined = false;
  const verification::FlatteningEnd end =
      verification::flatten_rule(s, position, budget, [&](const verification::Flattening& f) {
        const std::string askable = *store::value_text(verification::texts(index, f.flat));
        const std::string used = *store::value_text(verification::rules_used(f.used));
        s.port.pane_write(number + " " + conclusion + " " + askable + " " + used + "\n");
        // Only a reply of 1, the first choice Yes, goes on; any other value counts as declined.
        declined =
            s.port.ask(box.title,
                       number + ". " + conclusion + " " + askable + " " + used + box.question,
                       {"Yes", "No"}) != 1;
        return declined;
      });
  // This is checked after the walk, so a rule whose flattening cannot end is named after the
  // versions it did show.
  if (end == verification::FlatteningEnd::kCut) verification::report_unflattenable_rule(s, rule.no);
  // A spent budget still returns true here; tryb_splaszczenia checks budget.spent() itself.
  return !declined;
}

}  // namespace qorm::analysis
