// Port: every way the core talks to the user, as one abstract interface with two backends.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qorm::ui {

// How a modal dialog was closed: by its confirming button, by cancelling (the frame, a Cancel
// button, or "End" answered No) or by its "End" button, after which the caller asks whether to
// end the program.
enum class Closed { Ok, Cancel, End };

struct FileDialog {
  std::string mask;                  // e.g. "RU*.AUB"; matched without regard to letter case
  std::vector<std::string> filters;  // pairs of description and mask, e.g. {"Report Files (*.RPT)", "*.RPT"}
  std::string title;
};

// A dialog with a group of radio buttons ("Level of detail", "Fact declaration mode",
// "Type of hypothesis"); `chosen` is 1-based and starts as the default.
struct RadioDialog {
  int resource = 0;
  std::string title;
  std::vector<std::string> choices;
  int chosen = 1;
};

// A list dialog: one entry ("Pick a fact", picking of files) or several ("Pick facts").
struct ListDialog {
  int resource = 0;
  std::string title;
  std::string prompt;
  std::vector<std::string> items;
  bool has_end = false;  // carries the consultation "End" button
};

// A dialog with one text field ("Declare CF value", "Argument value", "Write label:").
struct EntryDialog {
  int resource = 0;
  std::string title;
  std::string prompt;
  std::string initial;
  bool has_end = false;
};

template <class T>
struct Answer {
  Closed closed = Closed::Cancel;
  T value{};
};

// A text window of the task window (text, askables list, graphics...); it returns at once.
struct Window {
  std::string kind;   // "text", "askables", "graphics", ...
  std::string title;
  std::vector<std::string> lines;  // the text, or the list entries, it shows when it opens
};

class Port {
 public:
  virtual ~Port() = default;

  // Task window: title, menu items enabled or greyed by command id, and its destruction. The
  // menu holds the state: every item starts greyed, and any operation may change an item.
  virtual void set_title(const std::string& title) = 0;
  virtual void set_menu_enabled(int id, bool enabled) = 0;
  virtual bool menu_enabled(int id) const = 0;
  virtual void close_program() = 0;

  // Message window: at most one; text written while none exists is dropped.
  virtual void pane_open() = 0;
  virtual bool pane_exists() const = 0;
  virtual void pane_write(const std::string& text) = 0;
  virtual void pane_clear() = 0;
  virtual void pane_close() = 0;

  // A note: a title, a text and an OK button.
  virtual void note(const std::string& title, const std::string& text) = 0;

  // A question or message box with one to three buttons; returns the 1-based button pressed
  // (Yes is 1 and No is 2), or 0 when it was closed without one.
  virtual int ask(const std::string& title, const std::string& text,
                  const std::vector<std::string>& buttons) = 0;

  // File dialogs; both start in the current directory. The empty name means cancelled.
  virtual std::string file_open(const FileDialog& dialog) = 0;
  virtual std::string file_save(const FileDialog& dialog) = 0;

  // The step dialog (10031): a heading and lines, acknowledged by OK or ended by "End".
  virtual Closed message_dialog(const std::string& title, const std::vector<std::string>& lines,
                                bool has_end) = 0;
  virtual Answer<int> radio_dialog(const RadioDialog& dialog) = 0;            // 1-based choice
  virtual Answer<int> pick_one(const ListDialog& dialog) = 0;                 // 1-based position
  virtual Answer<std::vector<int>> pick_many(const ListDialog& dialog) = 0;   // 0-based, ascending
  virtual Answer<std::string> entry_dialog(const EntryDialog& dialog) = 0;    // the text typed

  // Windows inside the task window; they return at once.
  virtual void open_window(const Window& window) = 0;
};

}  // namespace qorm::ui
