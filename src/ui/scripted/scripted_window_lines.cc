// ScriptedWindows: the script's window lines, each acting on the active window.
#include <algorithm>

#include "ui/scripted/scripted_windows.h"

namespace qorm::ui {
namespace {

// The numbers of "A B": exactly two integers.
bool parse_pair(const std::string& text, int& a, int& b) {
  // Splits at the first space and skips any further spaces: "11 2" gives a = 11, b = 2, while "10"
  // has no space and fails.
  const auto space = text.find(' ');
  if (space == std::string::npos) return false;
  const auto second = text.find_first_not_of(' ', space);
  return parse_int(text.substr(0, space), a) && parse_int(text.substr(second), b);
}

// A typed text: "\n" stands for a line feed and "\\" for a backslash.
std::string typed(const std::string& text) {
  // Any other backslash is kept as it is, and so is a trailing one. A script text "2\nthree"
  // becomes "2", a line feed and "three".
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

// An item with id 0 has its sub-items searched, so a command matches at any depth; with the test
// menu, 5 is found under Edit and 7 at the top.
bool has_command(const std::vector<MenuItem>& menu, int id) {
  for (const MenuItem& item : menu)
    if (item.id == id || (item.id == 0 && has_command(item.items, id))) return true;
  return false;
}

}  // namespace

bool ScriptedWindows::is_action(const std::string& verb) {
  static const char* const verbs[] = {"press",  "choose", "double",  "type",    "select",
                                      "resize", "close",  "command", "activate"};
  return std::any_of(std::begin(verbs), std::end(verbs), [&](const char* v) { return verb == v; });
}

void ScriptedWindows::act(const ScriptLine& line) {
  const auto misfit = [&](const std::string& why) {
    throw ScriptMismatch("script line " + std::to_string(line.number) + ": '" + line.text + "' " +
                         why);
  };
  // Erasing the id before pushing it back keeps each window in active_ once and makes it the
  // active one.
  if (line.verb == "activate") {
    int id = 0;
    if (!parse_int(line.rest, id) || windows_.count(id) == 0) misfit("names no open window");
    std::erase(active_, id);
    active_.push_back(id);
    write_("act| " + std::to_string(id) + " | " + line.text);
    return;
  }
  // Every verb other than activate needs an open window to act on.
  if (active_.empty()) misfit("finds no open window");
  const WindowId id = active_.back();
  const std::string name = "does not fit window " + std::to_string(id) + " (" + title(id) + ")";
  int a = 0;
  int b = 0;
  // The number must name a Button control of the active window; lists, editors and unknown ids do
  // not fit.
  if (line.verb == "press") {
    if (!parse_int(line.rest, a) ||
        !std::any_of(window(id).controls.begin(), window(id).controls.end(),
                     [&](const ControlState& c) {
                       return c.control.id == a && c.control.kind == ControlKind::Button;
                     }))
      misfit(name);
    // The act line is written before the event, so anything the handler writes, such as a closed
    // window, follows it in the transcript.
    write_("act| " + std::to_string(id) + " | " + line.text);
    deliver(id, EventKind::Clicked, a);
    return;
  }
  // "double" with no numbers double-clicks the window itself, with control 0.
  if (line.verb == "double" && line.rest.empty()) {
    write_("act| " + std::to_string(id) + " | " + line.text);
    deliver(id, EventKind::DoubleClicked, 0);
    return;
  }
  // B is 1-based and stored 0-based; "double" needs a List and refuses a DropDown.
  // SelectionChanged is delivered before DoubleClicked.
  if (line.verb == "choose" || line.verb == "double") {
    if (!parse_pair(line.rest, a, b)) misfit(name);
    ControlState* list = nullptr;
    for (ControlState& c : window(id).controls)
      if (c.control.id == a && c.is_list()) list = &c;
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
    // A handler that does not take the CloseRequest lets the window be destroyed; one that returns
    // true keeps it open.
    if (!deliver(id, EventKind::CloseRequest)) destroy(id);
    return;
  }
  if (line.verb == "command") {
    if (!parse_int(line.rest, a) || !has_command(window(id).setup.menu, a)) misfit(name);
    write_("act| " + std::to_string(id) + " | " + line.text);
    // The command must be in the window's own menu; one the handler does not take goes to the task
    // window when events are set.
    if (!deliver(id, EventKind::Menu, a) && events_ != nullptr) events_->command(a);
    return;
  }
  // Every other verb ("type", "select" and any unmatched one) is tried on the window's editor.
  act_on_editor(line, id);
}

void ScriptedWindows::act_on_editor(const ScriptLine& line, WindowId id) {
  ControlState* editor = nullptr;
  // With more than one editor, the last one in the window is the one acted on.
  for (ControlState& c : window(id).controls)
    if (c.control.kind == ControlKind::Editor) editor = &c;
  int a = 0;
  int b = 0;
  // "type" needs no numbers; every other verb needs two numbers, both 0 or more.
  const bool fits = editor != nullptr &&
                    (line.verb == "type" || (parse_pair(line.rest, a, b) && a >= 0 && b >= 0));
  // For "select", both ends must lie within the text: on a text of 11 characters, "select 0 99" is
  // refused.
  if (!fits ||
      (line.verb == "select" && (static_cast<std::size_t>(std::max(a, b)) > editor->text.size())))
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
