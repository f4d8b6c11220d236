// The flattened versions of one rule shown one at a time, as both flattening commands show them.
#pragma once

#include <cstddef>
#include <string>

#include "analysis/session.h"
#include "verification/work_budget.h"

namespace qorm::analysis {

// The question box of a flattening command: its title and the question that ends its text.
struct VersionQuestion {
  std::string title;
  std::string question;
};

// Shows the flattenings of the rule at `position` of the `rule` table in order, each as a line
// in the message window (number, conclusion, askable conditions, rules used) and a Yes/No box;
// the next one is made only after a Yes. False when the user answered No. A rule whose
// flattening cannot end is named after its last version; one that spends `budget` is reported
// as stopped.
bool show_flattened_versions(Session& s, std::size_t position, verification::WorkBudget& budget,
                             const VersionQuestion& box);

}  // namespace qorm::analysis
