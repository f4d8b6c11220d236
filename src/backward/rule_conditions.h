// The condition test of a rule: each condition evaluated as a goal, left to right.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "backward/session.h"
#include "store/bases.h"

namespace qorm::backward {

// Evaluates the conditions of `remaining` in order, storing each CF in `cf_warunkow` under the
// rule's whole condition list `conditions`; the condition CF is the smallest of this test's
// CFs. Fails at the first condition that cannot be evaluated, leaving what it stored, and for
// an empty list.
std::optional<double> testowanie_listy_warunkow(Session& s, const facts::Strings& conditions,
                                                const facts::Strings& remaining);

// The number that names the condition list in `cf_warunkow`; equal lists get the same number.
std::size_t condition_list(Session& s, const facts::Strings& conditions);

// Removes every `cf_warunkow` entry stored under the condition list.
void remove_condition_cfs(Session& s, const facts::Strings& conditions);

// The CF text of the rule with this number, conclusion and condition list.
std::optional<std::string> sprawdz_obecnosc(Session& s, int rule_no, const std::string& conclusion,
                                            const facts::Strings& conditions);

}  // namespace qorm::backward
