// The explanations for a negated goal whose relational model's relation holds.
#include "explanation/negated_goal_resolved.h"

#include "explanation/relational_lookup.h"
#include "explanation/relational_text_tables.h"

namespace qorm::explanation {

// Looks up the basic model by number and relation, keeping only a model whose conclusion `negacja`
// pairs with `goal`. In the tests, goal "nhot" finds a model concluding "hot", and goal "hot"
// finds the one concluding "nhot".
bool wyjasnienie_negatywne_model_relacyjny_zanegowany(Session& s, int no, const std::string& goal,
                                                      double v1, const std::string& relation,
                                                      double v2) {
  const auto m = basic_model(s, no, relation,
                             [&](const facts::model_b& r) { return negacja(goal, r.result); });
  // The short-circuit runs write_and_show only when a model was found, so a missing model returns
  // false and writes nothing to the pane or the dialogs.
  return m && write_and_show(s, kNegatedGoalResolvedBasic, *m, v1, v2);
}

bool wyjasnienie_negatywne_model_relacyjny_r_zanegowany(Session& s, int no, const std::string& goal,
                                                        const std::string& relation, double v1,
                                                        double v2, double v3) {
  // This is the extended lookup with the same negation filter. In the tests, model 7 with two or
  // four arguments is not found, and neither is model 8 with the single relation "<".
  const auto m = extended_model(s, no, relation,
                                [&](const facts::model_e& r) { return negacja(goal, r.result); });
  // The three values are passed in argument order and printed as the interval, e.g. "1 <= 2.5 <
  // 4".
  return m && write_and_show(s, kNegatedGoalResolvedExtended, *m, v1, v2, v3);
}

}  // namespace qorm::explanation
