// The pending lists and firing marks of the agenda's rules, as the cycle sees them: kept by rule
// position and name number beside their tables, which they follow through every change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "forward/session.h"

namespace qorm::forward {

// The group of the conclusion (one of an agenda rule) is complete: the first pending list of it,
// cumulative or disjunctive, exists and is empty.
bool group_done(Session& s, bool disjunctive, inference::NameId conclusion);

// Removes the rule at `position` from its conclusion's pending list; fails, changing nothing,
// when the list is missing or does not hold the rule.
bool reduce_pending(Session& s, bool disjunctive, std::size_t position);

// The rule at `position` has a firing mark.
bool fired_at(Session& s, std::size_t position);

// Marks the rule at `position` as fired.
void mark_fired(Session& s, std::size_t position);

// The rules that have the condition among their conditions, once per occurrence, in rule-table
// order: their numbers, and for each the position of the first rule of that number (kNone when
// the agenda has no rule of it).
struct RuleUsers {
  const facts::Ints& numbers;
  std::span<const std::uint32_t> positions;
};
RuleUsers rules_using(Session& s, inference::NameId condition);

// The rule of number `no`, first at `position` (kNone when the agenda has no rule of it), has a
// firing mark.
bool fired(Session& s, int no, std::uint32_t position);

// Removes the firing marks of every rule using the conclusion `k` (numbered `name`), unless the
// contribution (no, k, x) is already recorded. True when marks were removed: then no rule using
// `k` has one any more.
bool unmark_users(Session& s, int no, inference::NameId name, double x);

}  // namespace qorm::forward
