// splaszcz: the flattenings of a list of conditions, one after another, down to askable ones.
#pragma once

#include <functional>
#include <span>

#include "verification/flattening.h"
#include "verification/rule_index.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// How many passes a run may take before it is cut: without a cycle every pass takes each
// remaining condition one rule further down, so no flattening needs more passes than there are
// rules; one more is the start list.
inline std::size_t pass_limit(const RuleIndex& index) { return index.rules.size() + 1; }

// Returns true to stop the run, false to ask for the next flattening. The flattening it is
// given is valid during the call only.
using FlatteningVisitor = std::function<bool(const Flattening&)>;

// Returns true to pass over every run from `list`, the next list to expand, which may take at
// most `passes` more passes before the run is cut; the filter must pass over only runs that would
// give the visitor nothing and end without a cut.
using RunFilter = std::function<bool(std::span<const NameId> list, std::size_t passes)>;

// Returns true when the runs from `list`, the next list to expand, surely cut before they give
// the visitor anything (FlatteningBounds::surely_cuts); the run is then cut at once.
using CutTest = std::function<bool(std::span<const NameId> list)>;

// Visits the flattenings of `conditions` in order: depth first over the choices of every pass,
// the last choice of the last pass changing first. Each pass replaces every condition of the
// list by one of its alternatives and joins the replacements last condition first, keeping the
// last occurrence of each name; the passes go on while the list holds a condition that is not
// askable. The index lends the run its scratch sets. With a filter, the runs it passes over are
// left out; with a cut test, a run that must cut is cut where the test sees it; everything else
// comes as without them.
FlatteningEnd splaszcz(RuleIndex& index, std::span<const NameId> conditions, WorkBudget& budget,
                       const FlatteningVisitor& visit, const RunFilter& skip = {},
                       const CutTest& cut = {});

}  // namespace qorm::verification
