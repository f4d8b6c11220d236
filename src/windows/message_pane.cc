// Renewing the message pane.
#include "windows/message_pane.h"

namespace qorm::windows {

void renew_message_pane(Session& s) {
  if (s.port.pane_exists()) s.port.pane_close();
  s.port.pane_open();
}

}  // namespace qorm::windows
