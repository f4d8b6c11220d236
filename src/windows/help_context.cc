// Context help: the help file opened by the desktop's viewer.
#include "windows/help_context.h"

namespace qorm::windows {

void project_ShowHelpContext(Session& s, int) { s.port.open_document("Rave_de.HLP"); }

}  // namespace qorm::windows
