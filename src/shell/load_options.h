// The options of `opcja_z_menu_glownego` that load a base or start a consultation; each returns
// the full path of the loaded file, "" when it ended without a load or an error report, or
// nullopt when it failed.
#pragma once

#include <new>
#include <optional>
#include <string>

#include "shell/session.h"

namespace qorm::shell {

// What a load throws when the memory runs out part-way, after it has unloaded the base it was
// loading: `unloaded` tells the user which bases are gone. It is a literal, so that nothing needs
// to be allocated while the memory is short.
struct LoadStoppedForMemory : std::bad_alloc {
  explicit LoadStoppedForMemory(const char* unloaded) : unloaded(unloaded) {}
  const char* unloaded;
};

std::optional<std::string> load_rule_base(Session& s);
std::optional<std::string> load_model_base(Session& s);
std::optional<std::string> load_constraint_base(Session& s);
std::optional<std::string> load_uncertain_constraint_base(Session& s);
std::optional<std::string> load_advice_base(Session& s);
std::optional<std::string> load_graphics_base(Session& s);
std::optional<std::string> load_sound_base(Session& s);
std::optional<std::string> start_forward_chaining(Session& s);
std::optional<std::string> start_backward_chaining(Session& s);

// The reset of a rule-base load: every base, derived list, verdict, the consultation state, the
// report text, the knowledge-base name and the abstract's path.
void reset_for_rule_base(Session& s);
// The same but for the report text: no base of any kind left loaded, nor any of their names,
// derived lists and verdicts.
void unload_knowledge_base(Session& s);

}  // namespace qorm::shell
