// ScriptedWindows: the document windows of the test backend, held in memory, driven by the
// script's window lines and shown in the transcript.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/document_window.h"
#include "ui/port.h"
#include "ui/scripted/script.h"

namespace qorm::ui {

// The client area of a maximized document window.
inline constexpr Size kScriptedArea{1000, 640};
// The client area of the picture viewer of a consultation (10024).
inline constexpr Size kScriptedPictureDialog{600, 325};

// `write` puts one transcript line out as it is (the caller escapes line feeds).
class ScriptedWindows {
 public:
  explicit ScriptedWindows(std::function<void(const std::string&)> write)
      : write_(std::move(write)) {}

  // Where window events run and where menu commands that a window leaves go; without it, events
  // run unguarded and such commands are dropped. Must outlive the windows' events.
  void set_events(TaskEvents* events) { events_ = events; }

  // The port's document-window calls.
  WindowId create(const WindowSetup& setup, WindowHandler handler);
  void destroy(WindowId window);
  std::string title(WindowId window) const;
  void set_title(WindowId window, const std::string& title);
  void maximize(WindowId window);
  Size client_size(WindowId window) const;
  void add_control(WindowId window, const Control& control);
  bool has_control(WindowId window, int id) const;
  void move_control(WindowId window, int id, const Rect& rect);
  void set_text(WindowId window, int id, const std::string& text);
  std::string text(WindowId window, int id) const;
  void list_clear(WindowId window, int id);
  void list_append(WindowId window, int id, const std::vector<std::string>& entries);
  std::optional<int> list_selected(WindowId window, int id) const;
  std::string list_entry(WindowId window, int id, int index) const;
  bool editor_command(WindowId window, int id, EditorCommand command);
  // Writes "picture| N | FILE | WxH" for the picture drawn over window N's client area, or
  // "not a picture" in place of the size. Drawing outside a Paint event is a fault of the core,
  // which the desktop would not show: it throws std::logic_error.
  bool draw_picture(WindowId window, const std::string& file);

  // Whether `verb` starts a window line of the script.
  static bool is_action(const std::string& verb);
  // Carries out a window line on the active window (the one last opened or activated). Throws
  // ScriptMismatch when the line does not fit the window.
  void act(const ScriptLine& line);
  // Writes what changed in the open windows since they were last shown.
  void report();

 private:
  struct ControlState {
    Control control;
    std::string text;
    std::vector<std::string> entries;
    std::optional<int> selected;
    std::size_t anchor = 0;  // an editor's selection runs from anchor to caret
    std::size_t caret = 0;
    std::vector<std::string> undo;
    std::vector<std::string> redo;
    bool is_list() const {
      return control.kind == ControlKind::List || control.kind == ControlKind::DropDown;
    }
  };
  struct WindowState {
    WindowSetup setup;
    WindowHandler handler;
    Size size;
    bool maximized = false;
    std::vector<ControlState> controls;
    // What the transcript last showed: the title, the size and one line per control.
    std::string shown_title;
    Size shown_size;
    std::map<int, std::string> shown;
  };

  WindowState& window(WindowId id);
  const WindowState& window(WindowId id) const;
  ControlState& control(WindowId window, int id);
  const ControlState& control(WindowId window, int id) const;
  // Delivers an event to the window's handler, guarded as the task window guards a command.
  bool deliver(WindowId id, EventKind kind, int control = 0);
  // A new client area: the Size event, then the window is drawn again.
  void resize(WindowId id, Size size, bool maximized);
  void set_size(WindowId id, Size size, bool maximized);
  // The Paint event and, once it is over, the Painted event.
  void paint(WindowId id);
  void show(WindowId id, WindowState& w, bool all);
  static std::string describe(const ControlState& c);
  // The editor's text with `text` in place of its selection, recorded for undo.
  static void replace_selection(ControlState& c, const std::string& text);
  void act_on_editor(const ScriptLine& line, WindowId id);

  std::function<void(const std::string&)> write_;
  TaskEvents* events_ = nullptr;
  std::map<WindowId, WindowState> windows_;
  std::vector<WindowId> active_;  // open windows, the active one last
  WindowId next_ = 1;
  WindowId painting_ = 0;  // the window whose Paint event runs
  std::string clipboard_;
};

}  // namespace qorm::ui
