// Port: every way the core talks to the user, as one abstract interface with two backends.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/document_window.h"
#include "ui/menu_item.h"
#include "ui/progress.h"

namespace qorm::ui {

// How a modal dialog was closed: by its confirming button, by cancelling (the frame, a Cancel
// button, or "End" answered No) or by its "End" button, after which the caller asks whether to
// end the program.
enum class Closed { Ok, Cancel, End };

struct FileDialog {
  std::string mask;  // e.g. "RU*.AUB"; matched without regard to letter case
  std::vector<std::string>
      filters;  // pairs of description and mask, e.g. {"Report Files (*.RPT)", "*.RPT"}
  std::string title;
  // The folder the dialog opens in, a path text taken against the current directory (such as
  // "..\ABSTRACTS\"); "", or a folder that is not there, opens the current directory itself.
  std::string folder{};
};

// A dialog with a group of radio buttons ("Level of detail", "Fact declaration mode",
// "Type of hypothesis") under a prompt; `chosen` is 1-based and starts as the default.
struct RadioDialog {
  int resource = 0;
  std::string title;
  std::string prompt;
  std::vector<std::string> choices;
  int chosen = 1;
};

// A list dialog: one entry ("Pick a fact", "Pick a rule for flattening", picking of files) or
// several ("Pick facts"). A dialog with the consultation "End" button has "&Continue" and "End";
// one without has "&OK", "&Cancel" and "&Help", and its frame's close box does nothing. Picking
// one entry starts with the first entry selected; picking several with none.
struct ListDialog {
  int resource = 0;
  std::string title{};
  std::string prompt{};  // the text above the list
  std::vector<std::string> items{};
  bool has_end = false;
  // What "&Help" does, while the dialog stays open as it was; without it the button is greyed.
  std::function<void()> help{};
};

// A dialog that shows a name and takes one typed value ("Declare CF value", "Argument value",
// "Write label:"): `prompt` labels the name, `label` labels the value field.
struct EntryDialog {
  int resource = 0;
  std::string title;
  std::string prompt;
  std::string name;
  std::string label;
  std::string initial;
  bool has_end = false;
};

// The About dialog: the product label, the program's title and a notice of three lines.
struct AboutDialog {
  std::string title;
  std::string label;
  std::string heading;
  std::vector<std::string> notice;
};

// The dialogs that list the side files of the loaded advice, graphics or sound base (10045,
// 10044, 10038, told apart by `resource`, which places their controls): the base's file name in
// a read-only field after `label`, and the files in a drop-down list under `prompt`, in the order
// given, none selected. Their only button is "&OK".
struct SideFileDialog {
  int resource = 0;
  std::string title{};
  std::string label{};
  std::string base{};
  std::string prompt{};
  std::vector<std::string> files{};
};

// The dialog that shows one advice text (10025): `heading` in a one-line read-only field above
// `text`, in a multi-line read-only field; "&Continue" closes it.
struct AdviceTextDialog {
  std::string title;
  std::string heading;
  std::string text;
};

// A choice of the import from an external data source, "External data sources" (10019) or "Data
// from external data source" (10017): one list under a group box captioned `group`, starting with
// its first entry selected, and "&OK".
struct ImportChoiceDialog {
  int resource = 0;
  std::string title;
  std::string group;
  std::vector<std::string> items;  // in the order shown
};

// "Imported facts inspection" (10012): the lines of the imported facts and of the imported argument
// values, each list under its group box, and "&OK". The rows the import passed over stand in a
// third group, shown only when there are any.
struct ImportedFactsDialog {
  std::string title;
  std::string facts_group;
  std::vector<std::string> facts;
  std::string arguments_group;
  std::vector<std::string> arguments;
  std::string skipped_group;
  std::vector<std::string> skipped;
};

// The picture viewer of a consultation (10024): the picture of `file` drawn stretched over the
// whole client area each time the dialog is drawn, under its one button "&End". An empty `file`
// draws nothing.
struct PictureDialog {
  std::string title;
  std::string file;
};

template <class T>
struct Answer {
  Closed closed = Closed::Cancel;
  T value{};
};

class Port {
 public:
  virtual ~Port() = default;

  // Task window: title, the main menu, menu items enabled or greyed by command id, and its
  // destruction, which ends the program without the close question. The menu holds the state:
  // every command item starts greyed, and any operation may change an item.
  virtual void set_title(const std::string& title) = 0;
  virtual void set_menu(const std::vector<MenuItem>& menu) = 0;
  virtual void set_menu_enabled(int id, bool enabled) = 0;
  virtual bool menu_enabled(int id) const = 0;
  virtual void close_program() = 0;

  // The intro window: `picture`, a bitmap file of the current directory, drawn stretched over
  // its client area each time it paints (blank when the file cannot be read). Returns at once;
  // closing it calls TaskEvents::close_intro.
  virtual void open_intro(const std::string& title, const std::string& picture) = 0;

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

  // File dialogs; both start in the dialog's folder. The empty name means cancelled.
  virtual std::string file_open(const FileDialog& dialog) = 0;
  virtual std::string file_save(const FileDialog& dialog) = 0;

  // The step dialog "Chaining" (10031): a heading and lines, acknowledged by "&Continue" or
  // ended by "End".
  virtual Closed message_dialog(const std::string& heading, const std::vector<std::string>& lines,
                                bool has_end) = 0;
  virtual Answer<int> radio_dialog(const RadioDialog& dialog) = 0;           // 1-based choice
  virtual Answer<int> pick_one(const ListDialog& dialog) = 0;                // 1-based position
  virtual Answer<std::vector<int>> pick_many(const ListDialog& dialog) = 0;  // 0-based, ascending
  virtual Answer<std::string> entry_dialog(const EntryDialog& dialog) = 0;   // the text typed
  virtual void about_dialog(const AboutDialog& dialog) = 0;
  // "&OK" calls `ok` with the selected entry ("" when none is selected) while the dialog is
  // still open; the dialog closes when `ok` returns true and stays open for another choice when
  // it returns false. Closing the dialog by its frame calls nothing.
  virtual void side_file_dialog(const SideFileDialog& dialog,
                                const std::function<bool(const std::string&)>& ok) = 0;
  virtual void advice_text_dialog(const AdviceTextDialog& dialog) = 0;
  // Returns when "&End" or the frame closed the dialog. When its file cannot be read as a
  // picture, `unreadable` is called once, after the dialog has first been drawn, while it is
  // still open (it may show a note over it).
  virtual void picture_dialog(const PictureDialog& dialog,
                              const std::function<void()>& unreadable) = 0;
  // "&OK", or a double click on an entry, calls `ok` with the selected entry ("" when none) while
  // the dialog is still open; the dialog closes when `ok` returns true and stays open for another
  // choice when it returns false. Closing the dialog by its frame calls nothing.
  virtual void import_choice_dialog(const ImportChoiceDialog& dialog,
                                    const std::function<bool(const std::string&)>& ok) = 0;
  // Ok when closed by "&OK", Cancel when closed by its frame or Escape.
  virtual Closed imported_facts_dialog(const ImportedFactsDialog& dialog) = 0;

  // Document windows (ui/document_window.h). `create_window` returns once the window exists and
  // its handler has taken the Create event and the first Size event; later events come from the
  // user, or from the calls below while they run.
  virtual WindowId create_window(const WindowSetup& setup, WindowHandler handler) = 0;
  // The handler takes the Destroy event; then the window goes, and no further event reaches it.
  virtual void destroy_window(WindowId window) = 0;
  virtual std::string window_title(WindowId window) const = 0;
  virtual void set_window_title(WindowId window, const std::string& title) = 0;
  // Fills the task window's client area; a window whose size changes gets a Size event.
  virtual void maximize_window(WindowId window) = 0;
  virtual Size client_size(WindowId window) const = 0;

  // The controls of a document window, each named by its id within the window.
  virtual void add_control(WindowId window, const Control& control) = 0;
  virtual bool has_control(WindowId window, int id) const = 0;
  virtual void move_control(WindowId window, int id, const Rect& rect) = 0;
  // The caption of a button, label or group box, or the text of a field or editor. An editor's
  // caret goes to the start of its new text, and what was there cannot be brought back by undo.
  virtual void set_text(WindowId window, int id, const std::string& text) = 0;
  virtual std::string text(WindowId window, int id) const = 0;
  // Lists and drop-down lists: entries are appended in order, or, in a sorted list, each where
  // sorted_position puts it. Neither call changes the selection into an event.
  virtual void list_clear(WindowId window, int id) = 0;
  virtual void list_append(WindowId window, int id, const std::vector<std::string>& entries) = 0;
  // The 0-based position of the selected entry; nullopt when none is selected.
  virtual std::optional<int> list_selected(WindowId window, int id) const = 0;
  virtual std::string list_entry(WindowId window, int id, int index) const = 0;
  // An editor's command on its own text and selection; false when there is nothing to undo or
  // redo, and nothing happens then.
  virtual bool editor_command(WindowId window, int id, EditorCommand command) = 0;
  // Draws the picture of a file (a bitmap, or any picture the desktop reads) stretched over the
  // whole client area, its pixels copied and its proportions not kept. It draws only while the
  // window takes a Paint event, and the drawing lasts until the window is drawn again. False
  // when the file cannot be read as a picture; nothing is drawn then.
  virtual bool draw_picture(WindowId window, const std::string& file) = 0;

  // The progress dialog of a long test or search, with a Cancel button. `progress_begin` starts
  // timing the work titled `title` and shows nothing; each `progress_step` tells where the work
  // stands, shows the dialog once the work has run long (the backend decides when), keeps it and
  // the program responsive, and returns false once the user has pressed Cancel; `progress_end`
  // closes the dialog if it was shown. The work calls `progress_step` often, so it must cost
  // next to nothing while the dialog has nothing new to show.
  virtual void progress_begin(const std::string& title) = 0;
  virtual bool progress_step(const ProgressStep& step) = 0;
  virtual void progress_end() = 0;

  // Help: the user's guide, an HTML file, in the program's own help window, which has its
  // contents, back and search and stays open beside the other windows. `file` is the guide's
  // path, taken against the current directory of the call; `topic` is an anchor in it, "" for
  // its start. A help window already open shows the new place. Asked for from a modal dialog,
  // the help window can be used while the dialog is open, and the dialog stays as it was.
  virtual void show_help(const std::string& file, const std::string& topic) = 0;

  // Plays a wave file and returns when it has ended: nothing then. Otherwise, at once, why it
  // cannot be played, as a sentence for the user.
  virtual std::optional<std::string> play_sound(const std::string& file) = 0;
  // The program's own file path.
  virtual std::string module_path() const = 0;
};

// The task window's events as the core handles them (`task_win_eh`); the desktop backend calls
// them from its event loop.
class TaskEvents {
 public:
  virtual ~TaskEvents() = default;
  // A main-menu command; false when it was not handled.
  virtual bool command(int id) = 0;
  // The user asks to close the task window; true lets it close and end the program.
  virtual bool close_request() = 0;
  // The user closed the intro window.
  virtual void close_intro() = 0;
  // Runs a document window's event as a main-menu command runs: a numbered run-time error ends
  // it with a message box, and "End" answered Yes ends the program. Returns what `step` returned,
  // and false when it did not return.
  virtual bool run_guarded(const std::function<bool()>& step) = 0;
};

}  // namespace qorm::ui
