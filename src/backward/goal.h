// The polarity of a goal: negated when it begins with the lower-case letter "n".
#pragma once

#include <string>

namespace qorm::backward {

// A byte comparison: a name beginning with an upper-case N, and the empty name, are positive.
inline bool is_negated(const std::string& goal) { return !goal.empty() && goal.front() == 'n'; }

// The name whose rules and models serve the goal: the goal without its leading "n" when negated.
inline std::string positive_form(const std::string& goal) {
  return is_negated(goal) ? goal.substr(1) : goal;
}

}  // namespace qorm::backward
