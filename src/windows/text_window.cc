// The text window's creation and event handler.
#include "windows/text_window.h"

#include "windows/client_editor.h"
#include "windows/message_pane.h"

namespace qorm::windows {
namespace {

// wrap is fixed when the window is created and used for its editor.
bool win_przeglad_eh(Session& s, bool wrap, ui::WindowId id, const ui::WindowEvent& e) {
  switch (e.kind) {
    case ui::EventKind::Create: {
      // The editor is added before the text is looked for, so a window with no text still has an
      // empty editor when create fails.
      s.port.add_control(id, client_editor(wrap, true));
      const facts::Str* text =
          s.dialogs.dane_str.first([](const facts::Str& t) { return !t.value.empty(); });
      if (text == nullptr) return false;
      s.port.set_text(id, kClientEditor, text->value);
      return true;
    }
    // This runs however the window goes, by close box or by direct destroy, and restores the task
    // window's title.
    case ui::EventKind::Destroy:
      s.port.set_title("qorm_AU");
      return true;
    case ui::EventKind::CloseRequest:
      // The window is destroyed before the pane is renewed, the order the transcript records.
      s.port.destroy_window(id);
      renew_message_pane(s);
      return true;
    // Size events are accepted and do nothing else.
    case ui::EventKind::Size:
      return true;
    default:
      // Menu commands go on to the task window.
      return false;
  }
}

}  // namespace

ui::WindowId win_przeglad_Create(Session& s) {
  // The wrap question is asked before the window exists, so the answer holds for the window's
  // whole life.
  const bool wrap = ask_wrapping(s);
  return s.port.create_window(
      {.title = "Inspection", .rect = {100, 80, 699, 420}, .maximized = true},
      [&s, wrap](ui::WindowId id, const ui::WindowEvent& e) {
        return win_przeglad_eh(s, wrap, id, e);
      });
}

}  // namespace qorm::windows
