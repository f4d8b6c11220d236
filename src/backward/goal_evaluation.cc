// Backward evaluation of one goal: its alternatives tried in order, the first answer kept.
#include "backward/goal_evaluation.h"

#include <vector>

#include "backward/arithmetic_model_goals.h"
#include "backward/askable_goals.h"
#include "backward/blocking.h"
#include "backward/clause.h"
#include "backward/cumulative_firing.h"
#include "backward/disjunctive_firing.h"
#include "backward/goal.h"
#include "backward/goal_index.h"
#include "backward/group_resultants.h"
#include "backward/relational_model_goals.h"
#include "inference/chaining_state.h"
#include "inference/nesting.h"

namespace qorm::backward {
namespace {

using Clause = Outcome (*)(Session&, const std::string&);

Outcome models(Session& s, const std::string& goal) {
  const Outcome arithmetic = arithmetic_model_goal(s, goal);
  if (arithmetic.ends != Outcome::Ends::Next) return arithmetic;
  return relational_model_goal(s, goal);
}

// After a recorded resultant, in this order: the user's answer; the firing and skipping of
// the rules, which never answer; the resultants of complete groups; the models.
constexpr Clause kClauses[] = {
    askable_goal,
    fire_cumulative_rules,
    fire_disjunctive_rules,
    skip_disjunctive_rules,
    resultant_of_cumulative_group,
    resultant_of_disjunctive_group,
    resultant_of_negated_disjunctive_group,
    models,
};

// Keeps the goal on the stack of goals under evaluation while it is evaluated.
class UnderEvaluation {
 public:
  UnderEvaluation(Session& s, const std::string& goal) : s_(s), goal_(goal) {
    s_.backward.goals_under_evaluation.add({goal_});
  }
  ~UnderEvaluation() {
    s_.backward.goals_under_evaluation.remove_first_with(goal_,
                                                         [](const facts::Str&) { return true; });
  }
  UnderEvaluation(const UnderEvaluation&) = delete;
  UnderEvaluation& operator=(const UnderEvaluation&) = delete;

 private:
  Session& s_;
  std::string goal_;
};

// The goals under evaluation from the first that shares the goal's rules (its own name or its
// negation) to the goal needed again.
std::vector<std::string> cycle_of(Session& s, const std::string& goal) {
  std::vector<std::string> chain;
  const std::string x = positive_form(goal);
  for (const facts::Str& g : s.backward.goals_under_evaluation.rows())
    if (!chain.empty() || positive_form(g.value) == x) chain.push_back(g.value);
  chain.push_back(goal);
  return chain;
}

std::optional<double> evaluate(Session& s, const std::string& goal) {
  if (const std::optional<double> cf = inference::resultant(s, goal)) return cf;
  // Evaluating the goal again from the start would never end.
  if (s.backward.goals_under_evaluation.first_with(goal) != nullptr) {
    inference::report_cycle(s, inference::Evaluated::Condition, cycle_of(s, goal));
    return std::nullopt;
  }
  return inference::nested(s, inference::Evaluated::Condition, goal,
                           [&]() -> std::optional<double> {
                             const UnderEvaluation guard(s, goal);
                             for (const Clause clause : kClauses) {
                               const Outcome o = clause(s, goal);
                               if (o.ends == Outcome::Ends::Answer) return o.cf;
                               if (o.ends == Outcome::Ends::Failure) return std::nullopt;
                             }
                             return std::nullopt;
                           });
}

}  // namespace

std::optional<double> ocena_hipotezy_cd(Session& s, const std::string& goal) {
  if (!s.backward.goals_under_evaluation.empty()) return evaluate(s, goal);
  if (!s.backward.indexed) index_bases(s);
  try {
    return evaluate(s, goal);
  } catch (const ConsultationBlocked&) {
    s.backward.blocked = true;
    return std::nullopt;
  }
}

void evaluate_go_ahead_conditions_backwards(Session& s) {
  s.hooks.ocena_hipotezy_cd = [&s](const std::string& goal) { return ocena_hipotezy_cd(s, goal); };
}

}  // namespace qorm::backward
