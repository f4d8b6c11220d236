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

// What a run does with the runs from a list, the next one to expand, in place of following them.
enum class RunCourse {
  kFollow,
  kPassOver,  // they give the visitor nothing and end without a cut: the next choice follows
  kCut,       // they give the visitor nothing and one of them never ends: the run is cut there
};

// Tells the course of the runs from `list`, which may take at most `passes` more passes before
// the run is cut. It must choose kPassOver and kCut only where the runs end so.
using RunFilter = std::function<RunCourse(std::span<const NameId> list, std::size_t passes)>;

// Returns true when the runs from a list, which may take `passes` more passes, surely cut before
// they give the visitor anything (FlatteningBounds::surely_cuts); the run is then cut at once.
// `names` holds the names of the list but those askable names whose only alternative is to stay,
// which change nothing in such a test.
using CutTest = std::function<bool(std::span<const NameId> names, std::size_t passes)>;

// Visits the flattenings of `conditions` in order: depth first over the choices of every pass,
// the last choice of the last pass changing first. Each pass replaces every condition of the
// list by one of its alternatives and joins the replacements last condition first, keeping the
// last occurrence of each name; the passes go on while the list holds a condition that is not
// askable. The run keeps its lists as one tree of the replacements made, each where it was made,
// which every pass reads in the reverse of the pass before; an askable name whose only
// alternative is to stay is never replaced again, so a pass costs the names that may still
// change, and a list is written out whole only for a flattening, for the filter, or to compare
// it with an earlier list of the same names. The index lends the run its scratch sets. With a
// filter, asked about the start list and then as often as the work of the passes pays for
// writing out the list, the runs it passes over are left out and a run is cut where it says (a
// run it is not asked about is followed, and gives what it gives); with a cut test, a
// run that must cut is cut where the test sees it; everything else comes as without them.
FlatteningEnd splaszcz(RuleIndex& index, std::span<const NameId> conditions, WorkBudget& budget,
                       const FlatteningVisitor& visit, const RunFilter& filter = {},
                       const CutTest& cut = {});

}  // namespace qorm::verification
