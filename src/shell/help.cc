// Help and About.
#include "shell/help.h"

#include "platform/files.h"
#include "ui/errors.h"

namespace qorm::shell {
namespace {

// The results the shell's "open" gives: any value above 32 for success, and SE_ERR_NOASSOC when
// no program is associated with the file.
constexpr int kOpened = 42;
constexpr int kNoAssociation = 31;

}  // namespace

bool help_command(Session& s) {
  if (!platform::file_exists("qorm_AU.chm")) return false;
  api_ShellExecute(s, "qorm_AU.chm");
  return true;
}

void api_ShellExecute(Session& s, const std::string& file) {
  check_hinstance(s.port.open_document(file) ? kOpened : kNoAssociation);
}

void check_hinstance(int result) {
  if (result >= 32) return;
  throw ui::RunTimeError(result, result == kNoAssociation
                                     ? "No program is associated with the file: install a "
                                       "viewer for its kind and try again."
                                     : "The desktop could not open the file.");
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
