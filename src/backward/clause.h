// What one clause of the goal evaluation gives: no answer, so that the next clause is tried; the
// goal's CF; or the end of the call without a CF.
#pragma once

namespace qorm::backward {

struct Outcome {
  enum class Ends { Next, Answer, Failure };
  Ends ends = Ends::Next;
  double cf = 0;
};

inline Outcome next_clause() { return {}; }
inline Outcome answer(double cf) { return {Outcome::Ends::Answer, cf}; }
inline Outcome failure() { return {Outcome::Ends::Failure, 0}; }

}  // namespace qorm::backward
