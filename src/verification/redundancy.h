// Redundancy of the rule base: two rules of one conclusion whose flattened conditions are one
// a subset of the other.
#pragma once

#include <cstdint>
#include <string>

#include "verification/session.h"
#include "verification/work_budget.h"

namespace qorm::verification {

// The load-time test: explains it, asks whether to run it and gives the verdict. Succeeds when no
// rule base is loaded, when the user declines, when the base has no redundant rules, after
// reporting that it may have some, and after a test stopped at its budget.
bool testuj_nadmiar_p(Session& s);

// The verdict: searches while no pair is stored, then tells what was found.
bool informuj_nadmiar_p(Session& s);

// How far the search goes on pairs of rules whose flattenings are many. A pair with more pairs
// of flattenings than `enumerate_up_to` is compared without holding the flattenings. A pair that
// a walk of `short_walk_steps` choices leaves without a hit is put to the clause solver, which
// asks, within `conflicts_per_pair` conflicts each way, whether a flattening of either rule may
// lie within one of the other (0 leaves the question out); a pair where none may is settled
// without a hit. Otherwise a walk may make `steps_per_pair` choices and keeps at most
// `hits_per_pair` hits, in the order of the full walk. Most pairs end within the short walk, a
// tenth of the long one, so that only the others pay for the question.
struct RedundancyLimits {
  std::uint64_t enumerate_up_to = std::uint64_t{1} << 16;
  std::uint64_t short_walk_steps = 2'000;
  std::uint64_t conflicts_per_pair = 20'000;
  std::uint64_t steps_per_pair = 20'000;
  std::uint64_t hits_per_pair = 100;
};

// How a search ended: `none` when no pair is stored afterwards, `stopped` when the budget was
// spent first; `unsettled` rule pairs reached their steps before any hit, `crowded` ones reached
// their hits or their steps after some, and `exemplified` ones, shown to be redundant, reached
// their steps before any hit in order and keep one hit found apart from the order.
struct RedundancySearch {
  bool none = true;
  bool stopped = false;
  std::size_t unsettled = 0;
  std::size_t crowded = 0;
  std::size_t exemplified = 0;
};

RedundancySearch wyznacz_nadmiar(Session& s, WorkBudget& budget, const RedundancyLimits& limits);

// Tells what the limits left out of a search that ended: the pairs not compared to the end (a
// redundancy test with such pairs counts as one stopped before its end, so that its list is
// marked as partial), those whose hits could not be listed in order and those with more hits
// than are kept.
void report_limits(Session& s, const RedundancySearch& search, const RedundancyLimits& limits);

// The verdict of a search that found nothing but left pairs unsettled: the result is unknown.
void report_unknown(Session& s, const std::string& base_name);

// The search over every pair of rules with one conclusion and all their flattenings: appends a
// `reguly_nadmiarowe_n1` pair and a `para_splaszczona_n1` record for each hit and sets
// `jest_nadmiar`. Only rules of one conclusion are compared. Succeeds when no pair is stored
// afterwards; `stopped` tells whether the budget was spent first.
bool wyznacz_nadmiar_p(Session& s, WorkBudget& budget, bool& stopped);

}  // namespace qorm::verification
