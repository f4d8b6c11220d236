// ScriptedWindows: document windows in memory, the script's window lines and their transcript.
#include "ui/scripted/scripted_windows.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "ui/sorted_position.h"

namespace qorm::ui {
namespace {

bool parse_int(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end;
}

// The numbers of "A B": exactly two integers.
bool parse_pair(const std::string& text, int& a, int& b) {
  const auto space = text.find(' ');
  if (space == std::string::npos) return false;
  const auto second = text.find_first_not_of(' ', space);
  return parse_int(text.substr(0, space), a) && parse_int(text.substr(second), b);
}

// A typed text: "\n" stands for a line feed and "\\" for a backslash.
std::string typed(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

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

bool is_list(ControlKind kind) { return kind == ControlKind::List || kind == ControlKind::DropDown; }

std::string size_text(Size s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

bool has_command(const std::vector<MenuItem>& menu, int id) {
  for (const MenuItem& item : menu)
    if (item.id == id || (item.id == 0 && has_command(item.items, id))) return true;
  return false;
}

}  // namespace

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

bool ScriptedWindows::deliver(WindowId id, EventKind kind, int control) {
  const auto found = windows_.find(id);
  if (found == windows_.end()) return false;
  // A copy: the handler may destroy its own window.
  const WindowHandler handler = found->second.handler;
  const WindowEvent event{kind, control};
  if (events_ == nullptr) return handler(id, event);
  return events_->run_guarded([&] { return handler(id, event); });
}

WindowId ScriptedWindows::create(const DocumentSpec& spec, WindowHandler handler) {
  const WindowId id = next_++;
  WindowState& w = windows_[id];
  w.spec = spec;
  w.handler = std::move(handler);
  active_.push_back(id);
  deliver(id, EventKind::Create);
  if (windows_.count(id) == 0) return id;
  const Rect& r = spec.rect;
  resize(id, spec.maximized ? kScriptedArea : Size{r.right - r.left, r.bottom - r.top},
         spec.maximized);
  if (windows_.count(id) == 0) return id;
  WindowState& shown = window(id);
  write_("window| open " + std::to_string(id) + " | " + shown.spec.title + " | " +
         size_text(shown.size));
  show(id, shown, true);
  return id;
}

void ScriptedWindows::destroy(WindowId id) {
  if (windows_.count(id) == 0) return;
  report();
  write_("window| closed " + std::to_string(id));
  deliver(id, EventKind::Destroy);
  windows_.erase(id);
  std::erase(active_, id);
}

std::string ScriptedWindows::title(WindowId id) const { return window(id).spec.title; }

void ScriptedWindows::set_title(WindowId id, const std::string& title) {
  window(id).spec.title = title;
}

void ScriptedWindows::resize(WindowId id, Size size, bool maximized) {
  WindowState& w = window(id);
  w.maximized = maximized;
  w.size = size;
  for (ControlState& c : w.controls)
    if (c.control.fills_client) c.control.rect = Rect{0, 0, size.width, size.height};
  deliver(id, EventKind::Size);
  // A window that changed size is drawn again.
  deliver(id, EventKind::Paint);
}

void ScriptedWindows::maximize(WindowId id) {
  WindowState& w = window(id);
  if (w.maximized) return;
  const bool changes = !(w.size == kScriptedArea);
  w.maximized = true;
  if (changes) resize(id, kScriptedArea, true);
}

Size ScriptedWindows::client_size(WindowId id) const { return window(id).size; }

void ScriptedWindows::add_control(WindowId id, const Control& control) {
  WindowState& w = window(id);
  ControlState c;
  c.control = control;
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
  c.anchor = c.caret = 0;
  c.undo.clear();
  c.redo.clear();
}

std::string ScriptedWindows::text(WindowId window, int id) const { return control(window, id).text; }

void ScriptedWindows::list_clear(WindowId window, int id) {
  ControlState& c = control(window, id);
  c.entries.clear();
  c.selected.reset();
}

void ScriptedWindows::list_append(WindowId window, int id,
                                  const std::vector<std::string>& entries) {
  ControlState& c = control(window, id);
  for (const std::string& e : entries) {
    const std::size_t at = c.control.sorted ? sorted_position(c.entries, e) : c.entries.size();
    c.entries.insert(c.entries.begin() + static_cast<std::ptrdiff_t>(at), e);
  }
}

std::optional<int> ScriptedWindows::list_selected(WindowId window, int id) const {
  return control(window, id).selected;
}

std::string ScriptedWindows::list_entry(WindowId window, int id, int index) const {
  return control(window, id).entries.at(static_cast<std::size_t>(index));
}

void ScriptedWindows::replace_selection(ControlState& c, const std::string& text) {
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
      auto& back = command == EditorCommand::Undo ? c.undo : c.redo;
      auto& forth = command == EditorCommand::Undo ? c.redo : c.undo;
      if (back.empty()) return false;
      forth.push_back(c.text);
      c.text = back.back();
      back.pop_back();
      c.anchor = c.caret = std::min(c.caret, c.text.size());
      return true;
    }
    case EditorCommand::Copy:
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
  if (!is_list(c.control.kind)) return s + c.text;
  for (std::size_t i = 0; i < c.entries.size(); ++i) s += (i ? "\n" : "") + c.entries[i];
  return s;
}

void ScriptedWindows::show(WindowId id, WindowState& w, bool all) {
  const std::string prefix = std::to_string(id);
  if (w.spec.title != w.shown_title && !all)
    write_("window| title " + prefix + " | " + w.spec.title);
  if (!(w.size == w.shown_size) && !all) write_("window| size " + prefix + " | " + size_text(w.size));
  w.shown_title = w.spec.title;
  w.shown_size = w.size;
  for (const ControlState& c : w.controls) {
    std::string line = describe(c);
    std::string& shown = w.shown[c.control.id];
    if (line == shown && !all) continue;
    write_("control| " + prefix + " | " + line);
    shown = std::move(line);
  }
}

void ScriptedWindows::report() {
  for (auto& [id, w] : windows_) show(id, w, false);
}

bool ScriptedWindows::is_action(const std::string& verb) {
  static const char* const verbs[] = {"press",  "choose", "double", "type",    "select",
                                      "resize", "close",  "command", "activate"};
  return std::any_of(std::begin(verbs), std::end(verbs), [&](const char* v) { return verb == v; });
}

void ScriptedWindows::act(const ScriptLine& line) {
  const auto misfit = [&](const std::string& why) {
    throw ScriptMismatch("script line " + std::to_string(line.number) + ": '" + line.text +
                         "' " + why);
  };
  if (line.verb == "activate") {
    int id = 0;
    if (!parse_int(line.rest, id) || windows_.count(id) == 0) misfit("names no open window");
    std::erase(active_, id);
    active_.push_back(id);
    write_("act| " + std::to_string(id) + " | " + line.text);
    return;
  }
  if (active_.empty()) misfit("finds no open window");
  const WindowId id = active_.back();
  const std::string name = "does not fit window " + std::to_string(id) + " (" + title(id) + ")";
  int a = 0;
  int b = 0;
  if (line.verb == "press") {
    if (!parse_int(line.rest, a) ||
        !std::any_of(window(id).controls.begin(), window(id).controls.end(),
                     [&](const ControlState& c) {
                       return c.control.id == a && c.control.kind == ControlKind::Button;
                     }))
      misfit(name);
    write_("act| " + std::to_string(id) + " | " + line.text);
    deliver(id, EventKind::Clicked, a);
    return;
  }
  if (line.verb == "choose" || line.verb == "double") {
    if (!parse_pair(line.rest, a, b)) misfit(name);
    ControlState* list = nullptr;
    for (ControlState& c : window(id).controls)
      if (c.control.id == a && is_list(c.control.kind)) list = &c;
    if (list == nullptr || b < 1 || b > static_cast<int>(list->entries.size()) ||
        (line.verb == "double" && list->control.kind != ControlKind::List))
      misfit(name);
    write_("act| " + std::to_string(id) + " | " + line.text);
    list->selected = b - 1;
    deliver(id, EventKind::SelectionChanged, a);
    if (line.verb == "double") deliver(id, EventKind::DoubleClicked, a);
    return;
  }
  if (line.verb == "resize") {
    if (!parse_pair(line.rest, a, b) || a < 0 || b < 0) misfit(name);
    write_("act| " + std::to_string(id) + " | " + line.text);
    resize(id, Size{a, b}, false);
    return;
  }
  if (line.verb == "close") {
    write_("act| " + std::to_string(id) + " | " + line.text);
    if (!deliver(id, EventKind::CloseRequest)) destroy(id);
    return;
  }
  if (line.verb == "command") {
    if (!parse_int(line.rest, a) || !has_command(window(id).spec.menu, a)) misfit(name);
    write_("act| " + std::to_string(id) + " | " + line.text);
    if (!deliver(id, EventKind::Menu, a) && events_ != nullptr) events_->command(a);
    return;
  }
  act_on_editor(line, id);
}

void ScriptedWindows::act_on_editor(const ScriptLine& line, WindowId id) {
  ControlState* editor = nullptr;
  for (ControlState& c : window(id).controls)
    if (c.control.kind == ControlKind::Editor) editor = &c;
  int a = 0;
  int b = 0;
  const bool fits = editor != nullptr && (line.verb == "type" || (parse_pair(line.rest, a, b) &&
                                                                  a >= 0 && b >= 0));
  if (!fits || (line.verb == "select" && (static_cast<std::size_t>(std::max(a, b)) >
                                          editor->text.size())))
    throw ScriptMismatch("script line " + std::to_string(line.number) + ": '" + line.text +
                         "' does not fit window " + std::to_string(id) + " (" + title(id) + ")");
  write_("act| " + std::to_string(id) + " | " + line.text);
  if (line.verb == "select") {
    editor->anchor = static_cast<std::size_t>(a);
    editor->caret = static_cast<std::size_t>(b);
  } else if (!editor->control.read_only) {
    replace_selection(*editor, typed(line.rest));
  }
}

}  // namespace qorm::ui
