// The client-area editor and the question that decides its wrapping.
#include "windows/client_editor.h"

namespace qorm::windows {

bool ask_wrapping(Session& s) {
  return s.port.ask("Wrap/unwrap", "Wraping the text?", {"&Yes", "&No"}) == 1;
}

ui::Control client_editor(bool wrap, bool read_only) {
  return {.id = kClientEditor,
          .kind = ui::ControlKind::Editor,
          .read_only = read_only,
          .wrap = wrap,
          .fills_client = true};
}

}  // namespace qorm::windows
