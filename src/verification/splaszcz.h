// splaszcz: the flattenings of a list of conditions, one after another, down to askable ones.
#pragma once

#include <functional>
#include <span>

#include "verification/flattening.h"
#include "verification/rule_index.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// Returns true to stop the run, false to ask for the next flattening. The flattening it is
// given is valid during the call only.
using FlatteningVisitor = std::function<bool(const Flattening&)>;

// Visits the flattenings of `conditions` in order: depth first over the choices of every pass,
// the last choice of the last pass changing first. Each pass replaces every condition of the
// list by one of its alternatives and joins the replacements last condition first, keeping the
// last occurrence of each name; the passes go on while the list holds a condition that is not
// askable. The index lends the run its scratch sets.
FlatteningEnd splaszcz(RuleIndex& index, std::span<const NameId> conditions, WorkBudget& budget,
                       const FlatteningVisitor& visit);

}  // namespace qorm::verification
