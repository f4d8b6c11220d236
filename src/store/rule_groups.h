// The rule groups of a loaded rule base: the pending rules of each conclusion, cumulative or
// disjunctive, and the rules by each of their conditions.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "store/session.h"

namespace qorm::store {

// Add, in rule-table order, one pending list per conclusion that has none yet: every rule of a
// conclusion not declared disjunctive (respectively declared so), in rule-table order. A table
// emptied by its clearing operation since it was built from the same rules and declarations gets
// the lists as built back, in time proportional to what has changed in it since. Lists built into
// an empty table are numbered by the rule names (PendingLists::number_by).
void tworz_listy_numerow_regul_kumulatywnych(Session& s);
void tworz_listy_numerow_regul_dysjunktywnych(Session& s);
void kasowanie_lista_numerow_regul_kumulatywnych(Session& s);
void kasowanie_lista_numerow_regul_dysjunktywnych(Session& s);

// The numbers of the rules that have `condition` among their conditions, once per occurrence, in
// rule-table order, as of the last building of the cumulative lists. Valid until the next one.
std::span<const int> rules_with_condition(const Session& s, const std::string& condition);

// The rules by condition: for each name of the rule index, the rules that have it as written
// among their conditions (rules[start[n] .. start[n + 1]] for name n), all in one array.
struct RulesByCondition {
  std::shared_ptr<const RuleNames> index;
  std::vector<std::uint32_t> start;
  std::vector<int> rules;
};

}  // namespace qorm::store
