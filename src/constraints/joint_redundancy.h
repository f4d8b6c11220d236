// Joint redundancy of the rule base with a constraint base: groups of rules of one conclusion
// whose flattened conditions, once the conditions common to them all are taken away, differ only
// in the conditions of one constraint.
#pragma once

#include <cstddef>

#include "constraints/session.h"
#include "constraints/twins.h"
#include "verification/work_budget.h"

namespace qorm::constraints {

// The search. For each constraint in base order, each flattening that holds a condition of a
// constraint of that number opens a group, once for every such condition: the group collects,
// in rule and flattening order, every such flattening of every rule of the opening rule's
// conclusion, leaving out the rules whose conclusion is examined with them. A group that passes
// the group test and is not stored yet is stored with its members, and its conclusion is
// examined with the opening rule from then on. A rule whose flattening cannot end is named once
// and counts with the flattenings before the cut. Returns whether no group is stored afterwards;
// `stopped` tells whether the budget ran out first.
//
// The search keeps at most `limits` flattenings, so that it ends on bases whose flattenings are
// beyond counting: the conclusions whose rules have the fewest flattenings, by a bound told
// without flattening them, are examined first, and the others left unexamined, a conclusion whose
// walk passes the limit letting go of what it walked. Only the groups of those conclusions are
// missing; the groups of every other conclusion are those of the whole search. `undecided`
// counts them.
struct JointRedundancyLimits {
  std::size_t flattenings = 250'000;
};
bool search_joint_redundancies(Session& s, const Twin& twin, verification::WorkBudget& budget,
                               bool& stopped, std::size_t& undecided,
                               const JointRedundancyLimits& limits = {});
bool search_joint_redundancies(Session& s, const Twin& twin, verification::WorkBudget& budget,
                               bool& stopped);

// After a search that left `undecided` conclusions unexamined: says so in the message window, the
// report text and a note, and records the test as not completed, so that its report is marked as a
// partial list. Nothing when there are none.
void report_undecided(Session& s, const Twin& twin, std::size_t undecided);

// The prompts that end the constraint-base loads: they explain the test, ask whether to run it
// and, on Yes, run the verdict. They succeed when a base is missing or the user declines, and
// otherwise as the verdict does.
bool testuj_nadmiar_2p(Session& s);
bool testuj_nadmiar_2pp(Session& s);

// The verdicts: they search while no group is stored and tell what was found, enabling the
// report on a finding. A redundancy never stops a load: they succeed with either verdict. With
// no verdict to give (an externally inconsistent rule base, a base not loaded) the exact one
// fails and the uncertain one succeeds.
bool informuj_nadmiar_2p(Session& s);
bool informuj_nadmiar_2pp(Session& s);

// The reports: they search first when no group is stored, then write every group, its members
// and its constraint, and offer to save the report, or say that nothing was found. A report with
// groups consumes them. False when the save was cancelled.
bool pisz_nadmiar_2p(Session& s);
bool pisz_nadmiar_2pp(Session& s);

}  // namespace qorm::constraints
