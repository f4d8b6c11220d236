// Refusals: why a load or a consultation that an earlier load's verdict refuses cannot go on,
// told in one line of the message window and a note, with what the user can do about it.
#pragma once

#include <optional>
#include <string>

#include "shell/session.h"

namespace qorm::shell {

// What refuses, naming the base that holds it, and what the user can do about it.
struct Refusal {
  std::string why;
  std::string remedy;
};

// Writes "REFUSED: WHY. REMEDY." as one line of the message window and shows it in a note.
void tell_refusal(Session& s, const std::string& refused, const Refusal& refusal);

// The verdict that refuses a further base while a rule base is loaded: its external
// inconsistency, or, when `models_and_rules_block`, the joint inconsistency of the model base and
// the rule base; nullopt when neither holds.
std::optional<Refusal> further_base_refusal(const Session& s, bool models_and_rules_block);

// The refusals of a consultation, in the order the chaining start tests them.
// A number that stands twice in a loaded base.
Refusal repeated_numbers(const Session& s);
// Two members of one exact constraint both declared as facts, found by a consultation.
Refusal exclusive_facts();
// An inconsistency verdict on the rule base, the model base or both; nullopt when none holds.
std::optional<Refusal> inconsistency(const Session& s);

}  // namespace qorm::shell
