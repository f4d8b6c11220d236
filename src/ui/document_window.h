// Document windows: windows inside the task window whose controls the core creates, places and
// fills by id, and whose events reach a handler in the core.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/menu_item.h"
#include "ui/rect.h"

namespace qorm::ui {

// A window's identity. The port never gives one to a later window, so a table that still names
// a closed window can never reach another one.
using WindowId = int;

// The size of a window's client area, in pixels.
struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

enum class ControlKind {
  Button,    // push button; clicking it is a Clicked event
  Label,     // static text
  Field,     // single-line edit field, scrolling horizontally
  Editor,    // multi-line text editor with undo, redo and the clipboard
  List,      // list box with a vertical scroll bar
  DropDown,  // drop-down list whose entries cannot be typed
  GroupBox,  // a frame with a caption around other controls; it takes no clicks of its own
};

enum class Align { Left, Centre, Right };

// One control as the core creates it. The attributes that do not apply to its kind are ignored.
struct Control {
  int id = 0;
  ControlKind kind = ControlKind::Label;
  Rect rect{};  // in the window's client area; the layout moves it later
  std::string caption{};
  Align align = Align::Left;    // labels and fields
  bool read_only = false;       // fields and editors
  bool sorted = false;          // lists: entries kept in byte order of their text as added
  bool default_button = false;  // buttons: pressed by Enter
  bool wrap = false;            // editors: long lines wrap at the right edge
  bool fills_client = false;    // the control covers the whole client area and follows its size
};

// A document window as the core creates it.
struct WindowSetup {
  std::string title{};
  Rect rect{};             // the window's frame in the task window's client area
  bool maximized = false;  // shown maximized at once
  // The window's own menu; while the window is active it stands in the task window's menu bar
  // in place of the main menu. Empty: the main menu stays. A pop-up without caption and items
  // is a separator.
  std::vector<MenuItem> menu{};
};

enum class EventKind {
  Create,            // the window exists and has no controls yet
  Size,              // the client area changed size (also once when the window is first shown)
  Move,              // the window moved inside the task window
  Paint,             // the client area is to be drawn again
  Painted,           // a paint is over; the handler may now ask the user (never during Paint)
  CloseRequest,      // the user asks to close the window (its close box)
  Destroy,           // the window is going; its controls can still be read
  Clicked,           // a button was pressed
  SelectionChanged,  // the user chose an entry of a list or drop-down list
  DoubleClicked,     // the user double-clicked an entry of a list, or (id 0) the client area
  Menu,              // a command of the window's own menu
};

struct WindowEvent {
  EventKind kind = EventKind::Create;
  int id = 0;  // the control of a control event, the command of a menu event
};

// The core's handler of one window: true when it handled the event. What the port does with an
// event the handler leaves: a close request destroys the window, a menu command goes to the task
// window as a main-menu command, and every other event is dropped.
using WindowHandler = std::function<bool(WindowId, const WindowEvent&)>;

// What an editor does on its owner's command.
enum class EditorCommand { Undo, Redo, Cut, Copy, Paste, Delete };

}  // namespace qorm::ui
