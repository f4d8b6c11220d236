// "Flattening all rules" and the rule lines of the dialog that picks one rule.
#include "analysis/flattening_mode.h"

#include <string>

#include "analysis/flattened_versions.h"
#include "store/lists.h"
#include "store/report.h"
#include "verification/flattenings.h"
#include "verification/test_stops.h"

namespace qorm::analysis {
namespace {

// True, after telling the user, when the rule base is externally inconsistent.
bool externally_inconsistent(Session& s) {
  if (!store::holds(s.verification.sprzecznosc_1z, "YES")) return false;
  s.port.note("Attention!", "Externally inconsistent rules may not be flattened!");
  return true;
}

void no_more_flattened_rules(Session& s) {
  s.port.note("Attention!", "There are no more flattened rules!");
}

// The column heads go to the report text too; false while there is none.
bool write_column_heads(Session& s) {
  for (const char* piece : {"Nr", "  ", "Conclusion", "  ", "List of askable conditions", "  ",
                            "Rules used for flattening"})
    if (!store::pisz(s, piece)) return false;
  return store::piszcr(s) && store::piszcr(s);
}

}  // namespace

// A rule whose flattened versions cannot end is named in the message window and the next rule
// follows; the user's Cancel in the progress dialog, or memory about to run out, ends the run.
void tryb_splaszczenia(Session& s) {
  if (externally_inconsistent(s)) return;
  const facts::Str* rule_base = s.store.nazwa_re.first();
  if (rule_base == nullptr) return no_more_flattened_rules(s);
  s.port.pane_write("Results of flattening rule " + rule_base->value + "\n\n");
  if (!write_column_heads(s)) return no_more_flattened_rules(s);
  const VersionQuestion box{
      .title =
          "Flattened rules: Number, Conclusion, List of askable condition, Rules used for "
          "flattening",
      .question = "\n\nNext flattened rule?"};
  const std::size_t rules = verification::current_index(s).rules.size();
  verification::WorkBudget budget(s.port, verification::kFlatteningAllRules.name);
  for (std::size_t position = 0; position < rules; ++position) {
    budget.position(position, rules);
    if (!show_flattened_versions(s, position, budget, box)) return;
    if (budget.spent()) {
      budget.close();
      return verification::report_unfinished(s, verification::kFlatteningAllRules, rule_base->value,
                                             budget.stop(), false);
    }
  }
  no_more_flattened_rules(s);
}

std::optional<facts::Strings> tryb_splaszczenia_1(Session& s) {
  if (externally_inconsistent(s)) return std::nullopt;
  facts::Strings lines;
  s.store.rule.walk(
      [&](const facts::rule& r) { lines.push_back(std::to_string(r.no) + "  " + r.conclusion); });
  return store::sortuj(store::redukuj(lines));
}

}  // namespace qorm::analysis
