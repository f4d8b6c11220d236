// ScriptedWindows: document windows in memory and what the transcript shows of them.
#include "ui/scripted/scripted_windows.h"

#include <algorithm>
#include <stdexcept>

#include "ui/scripted/picture_file.h"
#include "ui/sorted_position.h"

namespace qorm::ui {
namespace {

// The names used in the transcript's control lines; a value outside the listed kinds gives "?".
const char* kind_name(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
      return "button";
    case ControlKind::Label:
      return "label";
    case ControlKind::Field:
      return "field";
    case ControlKind::Editor:
      return "editor";
    case ControlKind::List:
      return "list";
    case ControlKind::DropDown:
      return "dropdown";
    case ControlKind::GroupBox:
      return "group";
  }
  return "?";
}

std::string size_text(Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

}  // namespace

// Unknown or closed windows throw std::out_of_range instead of being created by the map lookup.
ScriptedWindows::WindowState& ScriptedWindows::window(WindowId id) {
  const auto found = windows_.find(id);
  if (found == windows_.end()) throw std::out_of_range("no window " + std::to_string(id));
  return found->second;
}

const ScriptedWindows::WindowState& ScriptedWindows::window(WindowId id) const {
  const auto found = windows_.find(id);
  if (found == windows_.end()) throw std::out_of_range("no window " + std::to_string(id));
  return found->second;
}

// Returns the first control with the id; an unknown id throws std::out_of_range.
ScriptedWindows::ControlState& ScriptedWindows::control(WindowId w, int id) {
  for (ControlState& c : window(w).controls)
    if (c.control.id == id) return c;
  throw std::out_of_range("no control " + std::to_string(id) + " in window " + std::to_string(w));
}

const ScriptedWindows::ControlState& ScriptedWindows::control(WindowId w, int id) const {
  for (const ControlState& c : window(w).controls)
    if (c.control.id == id) return c;
  throw std::out_of_range("no control " + std::to_string(id) + " in window " + std::to_string(w));
}

// Returns false for a closed window; otherwise returns the handler's result (true when it takes
// the event), run through run_guarded when events are set.
bool ScriptedWindows::deliver(WindowId id, EventKind kind, int control) {
  const auto found = windows_.find(id);
  if (found == windows_.end()) return false;
  // A copy: the handler may destroy its own window.
  const WindowHandler handler = found->second.handler;
  const WindowEvent event{kind, control};
  if (events_ == nullptr) return handler(id, event);
  return events_->run_guarded([&] { return handler(id, event); });
}

WindowId ScriptedWindows::create(const WindowSetup& setup, WindowHandler handler) {
  // Ids start at 1 and next_ only grows, so an id is never reused and 0 never names a window.
  const WindowId id = next_++;
  WindowState& w = windows_[id];
  w.setup = setup;
  w.handler = std::move(handler);
  // The new window is pushed onto active_ before its Create event, so it is the active window from
  // the start.
  active_.push_back(id);
  deliver(id, EventKind::Create);
  // The Create handler may have destroyed the window; then nothing more is done or written, and
  // the same holds after the Size event.
  if (windows_.count(id) == 0) return id;
  const Rect& r = setup.rect;
  // The client size comes from the setup rectangle: {100, 80, 400, 280} gives 300x200.
  set_size(id, setup.maximized ? kScriptedArea : Size{r.right - r.left, r.bottom - r.top},
           setup.maximized);
  if (windows_.count(id) == 0) return id;
  WindowState& shown = window(id);
  write_("window| open " + std::to_string(id) + " | " + shown.setup.title + " | " +
         size_text(shown.size));
  // With all set, every control line is written and recorded as shown, so the next report writes
  // only what changes afterwards.
  show(id, shown, true);
  // A window is drawn once it is on the screen.
  paint(id);
  return id;
}

void ScriptedWindows::destroy(WindowId id) {
  if (windows_.count(id) == 0) return;
  // Pending changes of every open window are written before the closed line, so the transcript
  // shows the window's last state.
  report();
  write_("window| closed " + std::to_string(id));
  // Destroy is delivered while the window is still in the map, so its handler can still read it;
  // the window is removed only afterwards.
  deliver(id, EventKind::Destroy);
  windows_.erase(id);
  std::erase(active_, id);
}

std::string ScriptedWindows::title(WindowId id) const { return window(id).setup.title; }

void ScriptedWindows::set_title(WindowId id, const std::string& title) {
  window(id).setup.title = title;
}

void ScriptedWindows::set_size(WindowId id, Size size, bool maximized) {
  WindowState& w = window(id);
  w.maximized = maximized;
  w.size = size;
  // Controls that fill the client area follow its new size before the Size event is delivered.
  for (ControlState& c : w.controls)
    if (c.control.fills_client) c.control.rect = Rect{0, 0, size.width, size.height};
  deliver(id, EventKind::Size);
}

void ScriptedWindows::resize(WindowId id, Size size, bool maximized) {
  set_size(id, size, maximized);
  // A window that changed size is drawn again.
  paint(id);
}

void ScriptedWindows::paint(WindowId id) {
  if (windows_.count(id) == 0) return;
  // painting_ lets draw_picture run inside the Paint handler only; it is reset to 0 before
  // Painted, so drawing there throws.
  painting_ = id;
  deliver(id, EventKind::Paint);
  painting_ = 0;
  deliver(id, EventKind::Painted);
}

bool ScriptedWindows::draw_picture(WindowId id, const std::string& file) {
  if (painting_ != id)
    throw std::logic_error("window " + std::to_string(id) + " drawn outside a Paint event");
  const bool drawn = reads_as_picture(file);
  write_("picture| " + std::to_string(id) + " | " + file + " | " +
         (drawn ? size_text(window(id).size) : std::string("not a picture")));
  return drawn;
}

void ScriptedWindows::maximize(WindowId id) {
  WindowState& w = window(id);
  if (w.maximized) return;
  // A window already at kScriptedArea is only marked maximized, with no Size or Paint event.
  const bool changes = !(w.size == kScriptedArea);
  w.maximized = true;
  if (changes) resize(id, kScriptedArea, true);
}

Size ScriptedWindows::client_size(WindowId id) const { return window(id).size; }

void ScriptedWindows::add_control(WindowId id, const Control& control) {
  WindowState& w = window(id);
  ControlState c;
  c.control = control;
  // A control's text starts as its caption.
  c.text = control.caption;
  if (control.fills_client) c.control.rect = Rect{0, 0, w.size.width, w.size.height};
  w.controls.push_back(std::move(c));
}

bool ScriptedWindows::has_control(WindowId window, int id) const {
  const auto& controls = this->window(window).controls;
  return std::any_of(controls.begin(), controls.end(),
                     [&](const ControlState& c) { return c.control.id == id; });
}

void ScriptedWindows::move_control(WindowId window, int id, const Rect& rect) {
  control(window, id).control.rect = rect;
}

void ScriptedWindows::set_text(WindowId window, int id, const std::string& text) {
  ControlState& c = control(window, id);
  c.text = text;
  // A new text collapses the selection to its start and empties both histories, so Undo cannot go
  // back past a set_text.
  c.anchor = c.caret = 0;
  c.undo.clear();
  c.redo.clear();
}

std::string ScriptedWindows::text(WindowId window, int id) const {
  return control(window, id).text;
}

void ScriptedWindows::list_clear(WindowId window, int id) {
  ControlState& c = control(window, id);
  c.entries.clear();
  c.selected.reset();
}

void ScriptedWindows::list_append(WindowId window, int id,
                                  const std::vector<std::string>& entries) {
  ControlState& c = control(window, id);
  for (const std::string& e : entries) {
    // A sorted list puts each entry at its sorted position and an unsorted one appends it: {"b",
    // "a"} becomes "a", "b" in a sorted list.
    const std::size_t at = c.control.sorted ? sorted_position(c.entries, e) : c.entries.size();
    c.entries.insert(c.entries.begin() + static_cast<std::ptrdiff_t>(at), e);
  }
}

std::optional<int> ScriptedWindows::list_selected(WindowId window, int id) const {
  return control(window, id).selected;
}

std::string ScriptedWindows::list_entry(WindowId window, int id, int index) const {
  // at() throws std::out_of_range for an index past the end, and a negative index, once converted
  // to size_t, is past the end too.
  return control(window, id).entries.at(static_cast<std::size_t>(index));
}

void ScriptedWindows::replace_selection(ControlState& c, const std::string& text) {
  // The selection may run either way, so from and to order it. With "one two", anchor 4 and caret
  // 7, typing "2\nthree" gives "one 2\nthree" and a caret at 11.
  const std::size_t from = std::min(c.anchor, c.caret);
  const std::size_t to = std::max(c.anchor, c.caret);
  c.undo.push_back(c.text);
  c.redo.clear();
  c.text.replace(from, to - from, text);
  c.anchor = c.caret = from + text.size();
}

bool ScriptedWindows::editor_command(WindowId window, int id, EditorCommand command) {
  ControlState& c = control(window, id);
  const std::size_t from = std::min(c.anchor, c.caret);
  const std::string selection = c.text.substr(from, std::max(c.anchor, c.caret) - from);
  const bool editable = !c.control.read_only;
  switch (command) {
    case EditorCommand::Undo:
    case EditorCommand::Redo: {
      // Undo and Redo share one path with the two histories swapped: the current text goes onto
      // the other history, the top of this one comes back, and only an empty history returns
      // false.
      auto& back = command == EditorCommand::Undo ? c.undo : c.redo;
      auto& forth = command == EditorCommand::Undo ? c.redo : c.undo;
      if (back.empty()) return false;
      forth.push_back(c.text);
      c.text = back.back();
      back.pop_back();
      // The caret is clamped to the restored text, and the selection collapses there.
      c.anchor = c.caret = std::min(c.caret, c.text.size());
      return true;
    }
    case EditorCommand::Copy:
      // Copying an empty selection leaves the clipboard as it was.
      if (!selection.empty()) clipboard_ = selection;
      return true;
    case EditorCommand::Cut:
      if (!selection.empty() && editable) {
        clipboard_ = selection;
        replace_selection(c, "");
      }
      return true;
    case EditorCommand::Paste:
      if (editable) replace_selection(c, clipboard_);
      return true;
    case EditorCommand::Delete:
      if (!selection.empty() && editable) replace_selection(c, "");
      return true;
  }
  return true;
}

// Writes "ID kind [wrap] [read-only] [sorted] [sel N] (left,top,right,bottom) | text", with sel
// 1-based and a list's entries joined by line feeds.
std::string ScriptedWindows::describe(const ControlState& c) {
  const Rect& r = c.control.rect;
  std::string s = std::to_string(c.control.id) + " " + kind_name(c.control.kind);
  if (c.control.kind == ControlKind::Editor) {
    if (c.control.wrap) s += " wrap";
    if (c.control.read_only) s += " read-only";
  }
  if (c.control.sorted) s += " sorted";
  if (c.selected) s += " sel " + std::to_string(*c.selected + 1);
  s += " (" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
       "," + std::to_string(r.bottom) + ") | ";
  if (!c.is_list()) return s + c.text;
  for (std::size_t i = 0; i < c.entries.size(); ++i) s += (i ? "\n" : "") + c.entries[i];
  return s;
}

void ScriptedWindows::show(WindowId id, WindowState& w, bool all) {
  const std::string prefix = std::to_string(id);
  // A full show skips the title and size lines, since the open line carries both.
  if (w.setup.title != w.shown_title && !all)
    write_("window| title " + prefix + " | " + w.setup.title);
  if (!(w.size == w.shown_size) && !all)
    write_("window| size " + prefix + " | " + size_text(w.size));
  w.shown_title = w.setup.title;
  w.shown_size = w.size;
  for (const ControlState& c : w.controls) {
    std::string line = describe(c);
    std::string& shown = w.shown[c.control.id];
    // A control line equal to the one last shown is skipped unless all is set.
    if (line == shown && !all) continue;
    write_("control| " + prefix + " | " + line);
    shown = std::move(line);
  }
}

void ScriptedWindows::report() {
  // Windows are reported in id order, since windows_ is a std::map.
  for (auto& [id, w] : windows_) show(id, w, false);
}

}  // namespace qorm::ui
