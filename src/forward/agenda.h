// The agenda of the cycle: which rules a pass tries, and which wait for a name to be resolved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "forward/session.h"
#include "forward/tables.h"

namespace qorm::forward {

// Fills the agenda from the rule base, the model base and the askable lists: every cumulative
// rule is a candidate of case 1, every disjunctive rule of cases 2 and 3, every model of the
// model cases whose fixed tests it passes. Called once the working memory is seeded; the rows
// already in `wypadkowa_prbd` and `zmienna_ustalona` count as seen.
void build_agenda(Session& s);

// Sets the rule at `position` aside until the name numbered `name` gets a new resultant row.
void wait_for(Session& s, RuleCase rule_case, std::size_t position, inference::NameId name);

// Puts back, among the candidates of their cases, the rules waiting for a name that has had a
// resultant row appended since the last call, and the models waiting for a name that has had a
// resultant or a value appended since then (all waiting models once a model has been removed).
void wake(Session& s);

// What one attempt at applying a model did, as the attempt itself tells it. An attempt that
// cannot tell that it only looked names up says it acted: at worst the model is tried once more.
enum class Attempt : std::uint8_t {
  kApplied,  // the model concluded, or fixed its result
  kActed,    // it failed after changing the consultation: asked, fixed a value, wrote or removed
  kIdle,     // it failed having only looked up resultants, values and the model base
};

// The account of an attempt that failed, having acted on the way or not.
inline Attempt failed_attempt(bool acted) { return acted ? Attempt::kActed : Attempt::kIdle; }

// Tries the candidate models of case `c` in table order, `attempt` being given each one's
// position, until one is applied: true then, and the model leaves the case. A model no longer
// in the model base leaves it too; one whose attempt acted stays a candidate; one whose attempt
// was idle waits for a name it looked up (for good, when it looked up none).
bool apply_first_model(Session& s, ModelCase c, const std::function<Attempt(std::size_t)>& attempt);

// The rule at `position`, whose firing mark was removed, is a candidate again, in every case of
// its kind.
void rearm(Session& s, std::size_t position);

// The rule is a candidate of no rule case any more.
void retire(Session& s, std::size_t position);

// A conclusion's pending list has just become empty: its group joins the queue of its case.
void group_complete(Session& s, inference::NameId conclusion, bool disjunctive);

// The conditions of the rule at `position`, as name numbers.
std::span<const inference::NameId> conditions_of(const Tables& t, std::size_t position);

// Where the firing marks of the rules using the condition are kept (the number_at of each rule
// of rules_using, in the same order).
std::span<const std::uint32_t> marks_of_rules_using(const Tables& t, inference::NameId condition);

// The position of the first rule numbered `no`, or kNone when no rule of the agenda has it.
std::uint32_t first_rule_numbered(const Tables& t, int no);

// The NameKind bits of a name.
std::uint8_t kinds_of(const Tables& t, inference::NameId name);

}  // namespace qorm::forward
