// Goals answered by the user: askable conditions and their negations.
#include "backward/askable_goals.h"

#include "backward/goal.h"
#include "inference/questioning.h"

namespace qorm::backward {

// The note is shown again at every round and is also handed to `pytaj` for it to reuse. The loop
// ends only when an answer is accepted.
double pytaj_0(Session& s, const std::string& goal) {
  const auto note = [&] {
    s.port.note("Declaring CF value for condition ", "Declare CF value for the condition\n" + goal);
  };
  for (;;) {
    note();
    if (const std::optional<double> cf = inference::pytaj(s, goal, note)) return *cf;
  }
}

Outcome askable_goal(Session& s, const std::string& goal) {
  // The lookup uses the positive form, so a negated goal is asked under its own, negated name.
  if (s.backward.askable.first_with(positive_form(goal)) == nullptr) return next_clause();
  return answer(pytaj_0(s, goal));
}

}  // namespace qorm::backward
