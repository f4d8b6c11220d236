// Joint inconsistency of the rule base with a constraint base: rules that, once flattened down
// to askable conditions, hold two conditions that one constraint declares mutually exclusive.
#pragma once

#include <cstddef>

#include "constraints/session.h"
#include "constraints/twins.h"
#include "verification/work_budget.h"

namespace qorm::constraints {

// The search over every rule and every flattening of it, against the twin's constraints. For
// each pair of positions i < j of a flattened list whose names are members of one constraint it
// appends the finding (rule, constraint) once for every pair of their occurrences in the
// constraint's list, and that again for every earlier flattening of the rule in this search; it
// keeps the flattening with the constraint once, unless an equal record is kept already. A rule
// whose flattening cannot end is named once and counts with the flattenings before the cut.
// Returns whether no finding is stored afterwards (findings stored before count too); `stopped`
// tells whether the budget ran out first. The rules none of whose flattenings can hold two
// members of one constraint are not flattened. Once the findings or the names of the kept
// flattenings reach `limits`, the search ends there and marks the list as cut: the findings are
// then the first ones of the whole search.
struct ListLimits {
  std::size_t findings = 1'000;
  std::size_t names = 100'000;
};
bool search_joint_inconsistencies(Session& s, const Twin& twin, verification::WorkBudget& budget,
                                  bool& stopped, const ListLimits& limits = {});

// The verdicts after a constraint base has been loaded: they search, tell what they found and,
// on a finding, enable the report and grey the loading of bases, chaining and flattening, and
// fail. They succeed when the bases are jointly consistent or no verdict can be given.
bool informuj_sprzecznosc_2(Session& s);
bool informuj_sprzecznosc_2p(Session& s);

// The reports: they search first when nothing is stored, then print every finding with the
// flattening behind it and the constraint, and offer to save the report; or they say that
// nothing was found. A report with findings consumes them. False when the save was cancelled.
bool pisz_sprzecznosc_2(Session& s);
bool pisz_sprzecznosc_2p(Session& s);

}  // namespace qorm::constraints
