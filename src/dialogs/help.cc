// The desktop's viewer for help files.
#include "dialogs/help.h"

#include "ui/errors.h"

namespace qorm::dialogs {
namespace {

// The results the shell's "open" gives: any value above 32 for success, and SE_ERR_NOASSOC when
// no program is associated with the file.
constexpr int kOpened = 42;
constexpr int kNoAssociation = 31;

}  // namespace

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

void project_ShowHelpContext(Session& s, int) { s.port.open_document("Rave_de.HLP"); }

}  // namespace qorm::dialogs
