// The explanations for a negated goal whose relational model's relation fails.
#include "explanation/negated_goal_not_resolved.h"

#include "explanation/negated_relation.h"
#include "explanation/relational_lookup.h"
#include "explanation/relational_text_tables.h"
#include "inference/relations.h"
#include "store/report.h"

namespace qorm::explanation {
namespace {

// The report lines are written before the conclusion is checked against the goal, so a mismatch
// fails with part of the report already written and no dialog shown.
bool explain_basic(Session& s, const facts::model_b& m, const std::string& goal, double v1,
                   double v2) {
  Values values = values_of(m, v1, v2);
  // The negated goal is set before any write so that every text can show it.
  values.negated = goal;
  const RelationalTexts& texts = kNegatedGoalNotResolvedBasic;
  if (!write(s, texts.report, values)) return false;
  if (!negacja(goal, m.result) || !write(s, texts.negated, values)) return false;
  // Gives, for example, "<=" for ">" and "><" for "==". A relation without an opposite ends the
  // explanation.
  const std::optional<std::string> opposite = inference::relacja_przeciwna(m.op);
  if (!opposite || !store::piszcr(s)) return false;
  // The dialog text and the negated relation use the same values as the report lines.
  return show_negated_relation(s, fill(texts.dialog, values), m.arg1, *opposite, m.arg2, v1, v2);
}

bool explain_extended(Session& s, const facts::model_e& m, const std::string& goal, double v1,
                      double v2, double v3, const std::function<bool()>& go_on) {
  // Unlike the basic form, the values of an extended model can be missing, and then the
  // explanation fails before writing anything.
  std::optional<Values> found = values_of(m, v1, v2, v3);
  if (!found) return false;
  Values& values = *found;
  values.negated = goal;
  const RelationalTexts& texts = kNegatedGoalNotResolvedExtended;
  if (!write(s, texts.report, values)) return false;
  if (!negacja(goal, m.result) || !write(s, texts.negated, values)) return false;
  // This picks the violated bound, writes and shows it, and passes go_on along as the caller's
  // next step.
  return show_violated_bound(s, m, v1, v2, v3, fill(texts.dialog, values), go_on);
}

}  // namespace

bool wyjasnienie_wstepne_model_relacyjny_zanegowany(Session& s, int no, const std::string& goal,
                                                    double v1, const std::string& relation,
                                                    double v2) {
  // The model is found by number and relation, and any conclusion is accepted here.
  const auto m = basic_model(s, no, relation, any_model<facts::model_b>);
  // With no matching model there is nothing to explain, so the call succeeds.
  return !m || explain_basic(s, *m, goal, v1, v2);
}

bool wyjasnienie_wstepne_model_relacyjny_r_zanegowany(Session& s, int no, const std::string& goal,
                                                      const std::string& relation, double v1,
                                                      double v2, double v3,
                                                      const std::function<bool()>& go_on) {
  const auto m = extended_model(s, no, relation, any_model<facts::model_e>);
  return !m || explain_extended(s, *m, goal, v1, v2, v3, go_on);
}

}  // namespace qorm::explanation
