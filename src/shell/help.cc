// Help and About.
#include "shell/help.h"

#include "dialogs/help.h"
#include "platform/files.h"

namespace qorm::shell {

bool help_command(Session& s) {
  if (!platform::file_exists("qorm_AU.chm")) return false;
  dialogs::api_ShellExecute(s, "qorm_AU.chm");
  return true;
}

void dlg_about_dialog_Create(Session& s) {
  s.port.about_dialog(
      {"About",
       "qorm_AU",
       "Rule- and Model Based Expert System Shell for Augmented Uncertain Forward and Backward  "
       "Chaining",
       {"Certainty factors, rules, models and constraints", "Consultations that explain every step",
        "Knowledge bases are plain-text fact files"}});
}

}  // namespace qorm::shell
