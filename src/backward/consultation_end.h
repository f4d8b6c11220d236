// The end of a backward consultation: the result, the attached advice, picture and sound, the
// listings at the high level of detail, the closing lines, the summary and the report.
#pragma once

#include <optional>
#include <string>

#include "backward/session.h"

namespace qorm::backward {

// What the consultation hands to its end.
struct BackwardResult {
  std::string hypothesis;
  std::optional<double>
      cf;  // as the evaluation returned it; nothing when it could not be evaluated
  std::string knowledge_base;  // the knowledge-base name in capitals
  bool narrow = true;          // a narrow-sense hypothesis, else a wide-sense one
  bool model_base = false;     // a model base is loaded
};

// Reports and shows the result, offers the attachments of the hypothesis, lists the facts and
// argument values determined (leaving the level of detail high), closes the report, removes the
// hypothesis's `hipoteza` fact and offers to save the summary and the report. A hypothesis without
// a CF is reported as one that cannot be evaluated, and has no attachments offered. Fails only
// when the user wants the report saved and then names no file (or it cannot be written); nothing
// done before is undone then.
bool end_of_backward_chaining(Session& s, const BackwardResult& r);

// Removes the first `hipoteza` fact equal to `hypothesis`: the consultation of it is over.
void forget_hypothesis(Session& s, const std::string& hypothesis);

}  // namespace qorm::backward
