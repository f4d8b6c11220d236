// The CF of a rule's conditions in forward chaining, and the recording of a rule's contribution.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "forward/session.h"

namespace qorm::forward {

// What the evaluation of a condition list came to: its CF, or, when it has none now, the
// condition without a CF that cannot be asked (empty when a question was refused instead).
struct ConditionsCf {
  std::optional<double> cf;
  std::string waits_for;
};

// The smallest CF of the conditions, left to right: a condition's resultant, or else the user's
// answer for an askable condition or the negation of one that is no basic model's conclusion.
// The empty list has CF 1.0. Answers given before a failure stay recorded. Needs the agenda's
// sets of askable names (build_agenda).
ConditionsCf evaluate_conditions(Session& s, const facts::Strings& conditions);

// The same for conditions numbered by the resultant table; the condition waited for as its
// number, kNoName when a question was refused or there is none.
struct NumberedConditionsCf {
  std::optional<double> cf;
  inference::NameId waits_for = inference::kNoName;
};
NumberedConditionsCf evaluate_conditions(Session& s, std::span<const inference::NameId> conditions);
std::optional<double> testuj_warunki(Session& s, const facts::Strings& conditions);

// B when B <= A, otherwise A.
double mini(double a, double b);

// The negated askable conditions: those of the joint display list when there is one, otherwise
// those of the rule base; fails when neither list exists.
std::optional<facts::Strings> ogolna_lista_zanegowanych_dopytywalnych(const Session& s);

// Replaces the contribution of rule `no` by (no, conclusion, contribution), at the end.
void aktualizacja_prbd(Session& s, int no, const std::string& conclusion, double contribution);

// aktualizacja_prbd for the rule of the agenda at `position` (build_agenda).
void record_contribution(Session& s, std::size_t position, double contribution);

}  // namespace qorm::forward
