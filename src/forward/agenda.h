// The agenda of the cycle: which rules a pass tries, and which wait for a name to be resolved.
#pragma once

#include <cstddef>
#include <string>

#include "forward/session.h"
#include "forward/tables.h"

namespace qorm::forward {

// Fills the agenda from the rule base and the askable lists: every cumulative rule is a
// candidate of case 1, every disjunctive rule of cases 2 and 3. Called once the working memory
// is seeded; the rows already in `wypadkowa_prbd` count as seen.
void build_agenda(Session& s);

// Sets the rule at `position` aside until `name` gets a new resultant row.
void wait_for(Session& s, RuleCase rule_case, std::size_t position, const std::string& name);

// Puts back, among the candidates of their cases, the rules waiting for a name that has had a
// resultant row appended since the last call.
void wake(Session& s);

// A rule whose firing mark was removed is a candidate again, in every case of its kind.
void rearm(Session& s, int rule_no);

// The rule is a candidate of no rule case any more.
void retire(Session& s, std::size_t position);

// A conclusion's pending list has just become empty: its group joins the queue of its case.
void group_complete(Session& s, const std::string& conclusion, bool disjunctive);

}  // namespace qorm::forward
