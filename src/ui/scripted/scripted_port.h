// ScriptedPort: the test backend, which answers from a script and records every interaction.
#pragma once

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "ui/port.h"
#include "ui/scripted/script.h"
#include "ui/scripted/scripted_windows.h"

namespace qorm::ui {

// Writes the transcript to `out`, one event a line (see the script driver's documentation).
// The script and the stream must outlive the port.
class ScriptedPort : public Port {
 public:
  ScriptedPort(Script& script, std::ostream& out) : script_(script), out_(out) {}
  // Removes the folders the script made in file dialogs and left, with all they hold.
  ~ScriptedPort() override;
  ScriptedPort(const ScriptedPort&) = delete;
  ScriptedPort& operator=(const ScriptedPort&) = delete;

  void set_title(const std::string& title) override;
  void set_menu(const std::vector<MenuItem>& menu) override;
  void set_menu_enabled(int id, bool enabled) override;
  bool menu_enabled(int id) const override { return enabled_.count(id) != 0; }
  void close_program() override;
  void open_intro(const std::string& title, const std::string& picture) override;

  void pane_open() override;
  bool pane_exists() const override { return pane_; }
  void pane_write(const std::string& text) override;
  void pane_clear() override;
  void pane_close() override;

  void note(const std::string& title, const std::string& text) override;
  int ask(const std::string& title, const std::string& text,
          const std::vector<std::string>& buttons) override;
  // Each takes a `file` line; before it, `mkdir NAME` and `rmdir NAME` lines work the dialog's
  // folder commands, each leaving the dialog open and recorded again.
  std::string file_open(const FileDialog& dialog) override;
  std::string file_save(const FileDialog& dialog) override;
  Closed message_dialog(const std::string& title, const std::vector<std::string>& lines,
                        bool has_end) override;
  Answer<int> radio_dialog(const RadioDialog& dialog) override;
  Answer<int> pick_one(const ListDialog& dialog) override;
  Answer<std::vector<int>> pick_many(const ListDialog& dialog) override;
  Answer<std::string> entry_dialog(const EntryDialog& dialog) override;
  void about_dialog(const AboutDialog& dialog) override;
  // Each answer is one press of "&OK": `pick N` with the N-th entry selected, `button 1` with
  // none; `cancel` closes the dialog by its frame. While `ok` keeps the dialog open, the dialog
  // is recorded and answered again.
  void side_file_dialog(const SideFileDialog& dialog,
                        const std::function<bool(const std::string&)>& ok) override;
  // Acknowledged by itself, as the step dialog is: it uses no script line.
  void advice_text_dialog(const AdviceTextDialog& dialog) override;
  // Closed by "&End" by itself: its "picture|" line, and the note `unreadable` shows, come
  // before its "dialog|" line.
  void picture_dialog(const PictureDialog& dialog,
                      const std::function<void()>& unreadable) override;
  // Each answer is one press of "&OK": `pick N` with the N-th entry selected, `button 1` with the
  // entry selected when the dialog opened; `cancel` closes the dialog by its frame. While `ok`
  // keeps the dialog open, the dialog is recorded and answered again.
  void import_choice_dialog(const ImportChoiceDialog& dialog,
                            const std::function<bool(const std::string&)>& ok) override;
  // Acknowledged by "&OK" by itself; a next line `cancel` closes it by its frame instead.
  Closed imported_facts_dialog(const ImportedFactsDialog& dialog) override;

  // Document windows: held in memory, shown in the transcript when they open and as they change.
  WindowId create_window(const WindowSetup& setup, WindowHandler handler) override {
    return windows_.create(setup, std::move(handler));
  }
  void destroy_window(WindowId window) override { windows_.destroy(window); }
  std::string window_title(WindowId window) const override { return windows_.title(window); }
  void set_window_title(WindowId window, const std::string& title) override {
    windows_.set_title(window, title);
  }
  void maximize_window(WindowId window) override { windows_.maximize(window); }
  Size client_size(WindowId window) const override { return windows_.client_size(window); }
  void add_control(WindowId window, const Control& control) override {
    windows_.add_control(window, control);
  }
  bool has_control(WindowId window, int id) const override {
    return windows_.has_control(window, id);
  }
  void move_control(WindowId window, int id, const Rect& rect) override {
    windows_.move_control(window, id, rect);
  }
  void set_text(WindowId window, int id, const std::string& text) override {
    windows_.set_text(window, id, text);
  }
  std::string text(WindowId window, int id) const override { return windows_.text(window, id); }
  void list_clear(WindowId window, int id) override { windows_.list_clear(window, id); }
  void list_append(WindowId window, int id, const std::vector<std::string>& entries) override {
    windows_.list_append(window, id, entries);
  }
  std::optional<int> list_selected(WindowId window, int id) const override {
    return windows_.list_selected(window, id);
  }
  std::string list_entry(WindowId window, int id, int index) const override {
    return windows_.list_entry(window, id, index);
  }
  bool editor_command(WindowId window, int id, EditorCommand command) override {
    return windows_.editor_command(window, id, command);
  }
  bool draw_picture(WindowId window, const std::string& file) override {
    return windows_.draw_picture(window, file);
  }
  // Shown only when the script presses its Cancel: a next line `progress cancel N` presses it
  // at the first step that stands at item N or later (`progress cancel` at the first step, which
  // the work budget takes as the test starts), and
  // the transcript gets one `progress|` line with where the work stood. Steps cost a look at the
  // next script line.
  void progress_begin(const std::string& title) override;
  bool progress_step(const ProgressStep& step) override;
  void progress_end() override;
  // Records the guide's file name, without its folder, and the topic after a "#".
  void show_help(const std::string& file, const std::string& topic) override;
  // Plays nothing: records the file and reports success.
  std::optional<std::string> play_sound(const std::string& file) override;
  // A fixed name, so that transcripts do not depend on where the driver was built.
  std::string module_path() const override { return "qorm_au_script"; }

  bool program_closed() const { return closed_; }
  // Where window events run and where the menu commands a window leaves go (the task window).
  void set_events(TaskEvents* events) { windows_.set_events(events); }
  // A window line of the script (ScriptedWindows::is_action) on the active window.
  void act(const ScriptLine& line) { windows_.act(line); }
  // Writes what changed in the open windows since the transcript last showed them.
  void report_windows() { windows_.report(); }
  // Writes the part of a pane line not yet ended by a line feed.
  void flush_pane();
  // Escapes line feeds and carriage returns so that one event stays on one line.
  static std::string escape(const std::string& text);

 private:
  // The next answer line; records `event` without an answer and throws when there is none.
  const ScriptLine& next_answer(const std::string& event);
  [[noreturn]] void mismatch(const ScriptLine& line, const std::string& event);
  // Answers a file dialog: the full path of the name on the next `file` line, "" when cancelled.
  std::string file_dialog(const std::string& event);
  // A `mkdir` or `rmdir` line in a file dialog.
  void folder_command(const ScriptLine& line);
  // The next answer to a list dialog, after the `help` lines before it: each presses "&Help" of
  // a dialog that has one, which does what the dialog's help does, and the dialog, still open, is
  // recorded again.
  const ScriptLine& answer_after_help(const ListDialog& dialog, const std::string& event);
  // Takes an "end yes" / "end no" line for a dialog with an "End" button; false when none.
  bool take_end(const std::string& event);
  void record(const std::string& event, const std::string& answer);
  // One transcript line, after the pending part of a pane line.
  void write_line(const std::string& line);

  Script& script_;
  std::ostream& out_;
  bool pane_ = false;
  bool closed_ = false;
  std::set<int> enabled_;
  std::string pane_line_;
  std::string progress_title_;
  bool progress_cancelled_ = false;
  int pending_end_ = 0;  // 1 or 2: how to answer the question that follows an "End" button
  std::vector<std::filesystem::path> made_folders_;  // by `mkdir` lines, as full paths
  ScriptedWindows windows_{[this](const std::string& line) { write_line(line); }};
};

}  // namespace qorm::ui
