// Help and About.
#include "shell/help.h"

#include "dialogs/help.h"

namespace qorm::shell {

// Opens the guide through dialogs::show_guide with an empty second argument and returns its result
// unchanged.
bool help_command(Session& s) { return dialogs::show_guide(s, ""); }

void dlg_about_dialog_Create(Session& s) {
  // Passes a caption, the program name, a description whose two literals join into one string, and
  // three feature lines.
  s.port.about_dialog(
      {"About",
       "qorm_AU",
       "Rule- and Model Based Expert System Shell for Augmented Uncertain Forward and Backward  "
       "Chaining",
       {"Certainty factors, rules, models and constraints", "Consultations that explain every step",
        "Knowledge bases are plain-text fact files"}});
}

}  // namespace qorm::shell
