// The graphics window's creation and event handler.
#include "windows/graphics_window.h"

#include <memory>
#include <string>

#include "dialogs/picture_viewer.h"
#include "windows/message_pane.h"

namespace qorm::windows {
namespace {

// What one graphics window keeps between its events.
struct Shown {
  std::string picture;  // the path taken from `dane_graf` at the first paint
  bool readable = false;
  // Set by the first paint that drew; the question (or the note) follows once it is over.
  bool first_paint_over = false;
};

// The first paint takes the picture's path out of the parameter table.
bool take_picture(Session& s, Shown& shown) {
  if (!shown.picture.empty()) return true;
  const facts::Str* path = s.dialogs.dane_graf.first();
  if (path == nullptr) return false;
  shown.picture = path->value;
  s.dialogs.dane_graf.clear();
  shown.first_paint_over = true;
  return true;
}

// After the first paint: the question whether to close the window, or the note of a file that
// is no picture.
bool after_first_paint(Session& s, Shown& shown, ui::WindowId id) {
  if (!shown.first_paint_over) return false;
  shown.first_paint_over = false;
  if (!shown.readable) {
    dialogs::note_unreadable_picture(s, shown.picture);
    return true;
  }
  if (s.port.ask("Choose:", "Do you wish to close the graphics window?", {"Yes", "No"}) == 1)
    s.port.destroy_window(id);
  return true;
}

bool win_przeglad_grafiki_eh(Session& s, Shown& shown, ui::WindowId id, const ui::WindowEvent& e) {
  switch (e.kind) {
    case ui::EventKind::Create:
      return true;
    case ui::EventKind::DoubleClicked:
      s.port.destroy_window(id);
      return true;
    case ui::EventKind::Destroy:
      renew_message_pane(s);
      return true;
    case ui::EventKind::Paint:
      // Drawn at every paint, so that a window uncovered or resized shows its picture again.
      if (!take_picture(s, shown)) return false;
      shown.readable = s.port.draw_picture(id, shown.picture);
      return true;
    case ui::EventKind::Painted:
      return after_first_paint(s, shown, id);
    case ui::EventKind::Size:
      s.port.maximize_window(id);
      return true;
    default:
      // Menu commands go on to the task window.
      return false;
  }
}

}  // namespace

ui::WindowId win_przeglad_grafiki_Create(Session& s) {
  auto shown = std::make_shared<Shown>();
  return s.port.create_window(
      {.title = "Inspection of graphics", .rect = {100, 80, 440, 240}, .maximized = true},
      [&s, shown](ui::WindowId id, const ui::WindowEvent& e) {
        return win_przeglad_grafiki_eh(s, *shown, id, e);
      });
}

}  // namespace qorm::windows
