// The pending lists and firing marks of the agenda's rules, as the cycle sees them: kept by rule
// position and name number beside their tables, which they follow through every change.
#pragma once

#include <cstddef>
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

// The rules of the number whose mark is kept at `number_at` (see AgendaRule) have a firing mark.
bool number_fired(Session& s, std::uint32_t number_at);

// Marks the rule at `position` as fired.
void mark_fired(Session& s, std::size_t position);

// The positions of the rules that have the condition among their conditions, once per
// occurrence, in rule-table order. They are the rules of store::rules_with_condition: that index
// is of the rule table as it was when the pending lists were last built, which a consultation
// does at its start, and the rule table does not change during one.
std::span<const std::uint32_t> rules_using(const Tables& t, inference::NameId condition);

// Indexes the agenda's rules by their conditions, for rules_using.
void index_rules_using(Tables& t, std::size_t names);

// Removes the firing marks of every rule using the conclusion numbered `name`, unless the
// contribution (no, conclusion, x) is already recorded. True when marks were removed: then no
// rule using the conclusion has one any more.
bool unmark_users(Session& s, int no, inference::NameId name, double x);

}  // namespace qorm::forward
