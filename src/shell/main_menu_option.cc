// `opcja_z_menu_glownego`: each option to its sequence.
#include "shell/main_menu_option.h"

#include "shell/load_options.h"

namespace qorm::shell {

// Each known option forwards the session to exactly one sequence and returns that sequence's
// result unchanged, so the path, "" or nullopt comes from the sequence itself.
std::optional<std::string> opcja_z_menu_glownego(Session& s, int option) {
  switch (option) {
    case kLoadRuleBase:
      return load_rule_base(s);
    case kLoadModelBase:
      return load_model_base(s);
    case kLoadConstraintBase:
      return load_constraint_base(s);
    case kLoadUncertainConstraintBase:
      return load_uncertain_constraint_base(s);
    case kLoadAdviceBase:
      return load_advice_base(s);
    case kLoadGraphicsBase:
      return load_graphics_base(s);
    case kLoadSoundBase:
      return load_sound_base(s);
    case kStartForwardChaining:
      return start_forward_chaining(s);
    case kStartBackwardChaining:
      return start_backward_chaining(s);
    // Numbers outside the enum, such as 6 to 9 and 12 to 15, reach here. They return nullopt
    // without calling anything and without writing any message.
    default:
      return std::nullopt;
  }
}

}  // namespace qorm::shell
