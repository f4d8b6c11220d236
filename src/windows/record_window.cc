// The record-window frame's event handler.
#include "windows/record_window.h"

#include <charconv>

#include "dialogs/help.h"
#include "windows/list_helpers.h"
#include "windows/message_pane.h"

namespace qorm::windows {
namespace {

// A choice in the drop-down list: the record with the chosen number. Fails when nothing is
// chosen or no record has the number; the controls then keep what they show.
bool chosen_record(Session& s, const RecordWindow& w, ui::WindowId id) {
  const std::optional<int> index = s.port.list_selected(id, kRecordNumbers);
  if (!index) return false;
  const std::string text = s.port.list_entry(id, kRecordNumbers, *index);
  int number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  return w.show(s, id, number);
}

// Every size event maximizes the window again and lays it out for the client area it then has.
// A window whose creation stopped before its controls were made stops at the first one missing.
bool follow_size(Session& s, const RecordWindow& w, ui::WindowId id) {
  s.port.maximize_window(id);
  const ui::Size size = s.port.client_size(id);
  for (const Placed& p : w.layout(size.width, size.height)) {
    if (!s.port.has_control(id, p.id)) return false;
    s.port.move_control(id, p.id, p.rect);
  }
  return true;
}

bool record_window_eh(Session& s, const RecordWindow& w, ui::WindowId id,
                      const ui::WindowEvent& e) {
  switch (e.kind) {
    case ui::EventKind::Create:
      return w.create(s, id);
    case ui::EventKind::Clicked:
      if (e.id == kHelp) {
        dialogs::project_ShowHelpContext(s, 1);
        return true;
      }
      if (e.id == kClose) {
        s.port.destroy_window(id);
        renew_message_pane(s);
        return true;
      }
      return false;
    case ui::EventKind::SelectionChanged:
      return e.id == kRecordNumbers && w.show != nullptr && chosen_record(s, w, id);
    case ui::EventKind::Size:
      return follow_size(s, w, id);
    default:
      // A menu command goes on to the task window; a close request gets the frame's own
      // handling, which closes the window and leaves the message pane as it is.
      return false;
  }
}

}  // namespace

ui::WindowId open_record_window(Session& s, const RecordWindow& window) {
  return s.port.create_window(window.setup,
                              [&s, &window](ui::WindowId id, const ui::WindowEvent& e) {
                                return record_window_eh(s, window, id, e);
                              });
}

void add_controls(Session& s, ui::WindowId id, const std::vector<ui::Control>& controls) {
  for (const ui::Control& c : controls) s.port.add_control(id, c);
}

void fill_record_numbers(Session& s, ui::WindowId id, const facts::Ints& numbers) {
  fill_list(s, id, kRecordNumbers, zmien_na_stringa(numbers));
}

void fill_list(Session& s, ui::WindowId id, int list, const facts::Strings& entries) {
  s.port.list_clear(id, list);
  s.port.list_append(id, list, entries);
}

}  // namespace qorm::windows
