// Backward evaluation of goals: the set-up of working memory for a hypothesis, and the depth-first
// evaluation of one goal over declared facts, questions, rules, models and constraints.
#pragma once

#include <optional>
#include <string>

#include "backward/session.h"

namespace qorm::backward {

// Sets up working memory for the hypothesis, then evaluates it: its CF, or nothing when it
// cannot be evaluated. The set-up's effects stay either way. Two members of one exact constraint
// declared true end the set-up after the clash note, with nothing evaluated.
std::optional<double> ocena_hipotezy(Session& s, const std::string& hypothesis);

// The CF of one goal, evaluated depth first, or nothing when it cannot be evaluated. A goal
// needed again while it is being evaluated (through its rules, models or go-ahead conditions)
// cannot be evaluated at that point, and neither can a goal nested deeper than the nesting limit
// of goals and model arguments; either is reported where it is met. A blocked relational model
// ends the outermost evaluation without a CF, and records that it did.
std::optional<double> ocena_hipotezy_cd(Session& s, const std::string& goal);

// Makes the inference core evaluate the go-ahead conditions of models through ocena_hipotezy_cd
// of this session, in either direction of chaining.
void evaluate_go_ahead_conditions_backwards(Session& s);

}  // namespace qorm::backward
