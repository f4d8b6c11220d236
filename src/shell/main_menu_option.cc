// `opcja_z_menu_glownego`: each option to its sequence.
#include "shell/main_menu_option.h"

#include "shell/load_options.h"

namespace qorm::shell {

std::optional<std::string> opcja_z_menu_glownego(Session& s, int option) {
  switch (option) {
    case 1:
      return load_rule_base(s);
    case 2:
      return load_model_base(s);
    case 3:
      return load_constraint_base(s);
    case 4:
      return load_uncertain_constraint_base(s);
    case 5:
      return load_advice_base(s);
    case 16:
      return load_graphics_base(s);
    case 17:
      return load_sound_base(s);
    case 10:
      return start_forward_chaining(s);
    case 11:
      return start_backward_chaining(s);
    default:
      return std::nullopt;
  }
}

}  // namespace qorm::shell
