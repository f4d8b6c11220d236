// The flattenings of the loaded rules, shared by every test and command that needs them.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "verification/session.h"
#include "verification/splaszcz.h"

namespace qorm::verification {

// The index of the loaded rule base: rebuilt, and the shared flattenings dropped, when the
// rules or the askable conditions have changed since it was built. Positions of rules in the
// index are their positions in the `rule` table.
RuleIndex& current_index(Session& s);

// Visits the flattenings of the rule at `position`, in the order splaszcz yields them. The
// first run that sees them all keeps them, and every later request of this load replays them at
// the cost of one budget unit each: the results and their order are those of a fresh flattening.
// A run the visitor stops, or that the budget ends, keeps nothing; but a rule whose only
// flattening the walk of first rules finds is not run through the passes, and is kept at once.
// A run that surely cuts before its next flattening (FlatteningBounds::surely_cuts, worked out
// once for all the names) is cut where that shows, not followed round its cycle.
FlatteningEnd flatten_rule(Session& s, std::size_t position, WorkBudget& budget,
                           const FlatteningVisitor& visit);

// The bounds of the current index.
FlatteningBounds& current_bounds(Session& s);

// The cycles of the graph of keys of the current index, and the runs of forced names round them.
const KeyCycles& current_key_cycles(Session& s);

// The walk of first rules over the current index, its depths shared by every test of this load.
FirstFlattenings& current_first_flattenings(Session& s);

// Returns true when the walk wants none of the flattenings of the runs from `list`, the next list
// to expand.
using Unwanted = std::function<bool(std::span<const NameId> list)>;

// Visits the flattenings of the rule at `position` as flatten_rule does, less those of the runs
// `unwanted` refuses: such runs are passed over where the bounds show that they end, and the run
// is cut there where they show that one of them never ends, as it would have been after them;
// where the bounds show neither, they are followed. With bounding off nothing is refused. A run
// that left some out is not kept.
FlatteningEnd flatten_rule_bounded(Session& s, std::size_t position, WorkBudget& budget,
                                   const Unwanted& unwanted, const FlatteningVisitor& visit);

// How the runs of the rule at `position` end, for a walk that wants none of its flattenings: told
// by the bounds where they can, and else by following the runs (flatten_rule_bounded).
FlatteningEnd run_end(Session& s, std::size_t position, WorkBudget& budget);

// For a search that passes over the rule at `position` on its bounds: names the rule, as the
// full walk does, when its runs cannot end (run_end). False when the budget was spent first.
bool name_if_unflattenable(Session& s, std::size_t position, WorkBudget& budget);

// Drops the index and the shared flattenings; the rule-base load calls it with its clearing.
void clear_flattenings(Session& s);

// The names of `ids` as text, in order.
facts::Strings texts(const RuleIndex& index, const std::vector<NameId>& ids);

}  // namespace qorm::verification
