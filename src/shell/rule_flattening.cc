// The rule-flattening command: the pick list, the dialog and the display of each version.
#include "shell/rule_flattening.h"

#include <optional>

#include "analysis/flattened_versions.h"
#include "analysis/flattening_mode.h"
#include "dialogs/flattening_dialog.h"
#include "store/number_syntax.h"
#include "store/report.h"
#include "verification/flattenings.h"
#include "verification/test_stops.h"

namespace qorm::shell {
namespace {

// The title and question of the box shown for each flattened version; the question starts with two
// line breaks to set it apart from the version's text.
const analysis::VersionQuestion kBox{
    .title =
        "Flattened rule: Nr, Conclusion, List of askable conditions, Rules used for "
        "flattening",
    .question = "\n\nDo you wish to see the next flattened rule?"};

// tok is cleared as well, so a later call never reads the same rule number again.
void no_more_flattened_rules(Session& s) {
  s.dialogs.tok.clear();
  s.port.note("Attention!", "There are no more flattened rules!");
}

}  // namespace

void dalej(Session& s) {
  const facts::Str* tok = s.dialogs.tok.first();
  // When there is no fact, or its text is not an integer, the run ends at once with the note and
  // nothing is written to the report.
  const std::optional<int> number =
      tok == nullptr ? std::nullopt : store::integer_from_text(tok->value);
  if (!number) return no_more_flattened_rules(s);
  store::pisz(s, "Results of flattening rule");
  store::pisz(s, " ");
  store::pisz(s, tok->value);
  store::pisz(s, ":");
  store::piszcr(s);
  store::piszcr(s);
  // Each rule in the current index whose number matches is shown, in index order, and all of them
  // share one work budget; a number held by several rules therefore gets a heading and versions
  // for each.
  const verification::RuleIndex& index = verification::current_index(s);
  verification::WorkBudget budget(s.port, verification::kFlatteningAChosenRule.name);
  for (std::size_t position = 0; position < index.rules.size(); ++position) {
    if (index.rules[position].no != *number) continue;
    store::pisz(s, "Nr");
    store::pisz(s, "  ");
    store::pisz(s, "Conclusion");
    store::pisz(s, "     ");
    store::pisz(s, "List of askable conditions");
    store::pisz(s, "          ");
    store::pisz(s, "Rules used for flattening");
    store::piszcr(s);
    store::piszcr(s);
    // When show_flattened_versions returns false, tok is cleared and no closing note is shown.
    if (!analysis::show_flattened_versions(s, position, budget, kBox)) {
      s.dialogs.tok.clear();
      return;
    }
    // The budget is closed before the unfinished report, which receives the rule-base name, or an
    // empty string when no rule base is loaded.
    if (budget.spent()) {
      budget.close();
      s.dialogs.tok.clear();
      const facts::Str* rule_base = s.store.nazwa_re.first();
      return verification::report_unfinished(s, verification::kFlatteningAChosenRule,
                                             rule_base == nullptr ? "" : rule_base->value,
                                             budget.stop(), false);
    }
  }
  // This is reached after every match has been shown, or when none matched.
  no_more_flattened_rules(s);
}

// When tryb_splaszczenia_1 gives nothing, no dialog is opened. The dialog leaves its answer in tok
// before dalej reads it, and the command returns true even when dalej finds no rule.
bool flattening_a_chosen_rule(Session& s) {
  const std::optional<facts::Strings> lines = analysis::tryb_splaszczenia_1(s);
  if (!lines) return false;
  dialogs::dlg_wybor_reguly_do_splaszczenia_Create(s, *lines);
  dalej(s);
  return true;
}

}  // namespace qorm::shell
