// QtPort: the port on the desktop, over the task window MainWindow.
#pragma once

#include <QPointer>

#include "ui/port.h"
#include "ui/qt/document_windows.h"
#include "ui/qt/help_window.h"
#include "ui/qt/main_window.h"
#include "ui/qt/progress_box.h"

namespace qorm::ui::qt {

// The window must outlive the port.
class QtPort : public Port {
 public:
  // Members are made in their declared order, window_ first; the document windows and the progress
  // box are both set over the task window.
  explicit QtPort(MainWindow& window) : window_(window), documents_(window), progress_(&window) {}

  // These task-window calls pass through MainWindow.
  void set_title(const std::string& title) override;
  void set_menu(const std::vector<MenuItem>& menu) override;
  void set_menu_enabled(int id, bool enabled) override;
  bool menu_enabled(int id) const override;
  void close_program() override;
  void open_intro(const std::string& title, const std::string& picture) override;

  // The pane calls act through MainWindow on its pane.
  void pane_open() override;
  bool pane_exists() const override;
  void pane_write(const std::string& text) override;
  void pane_clear() override;
  void pane_close() override;

  // Each dialog call runs a modal dialog over the task window and returns only after the dialog
  // has closed; where an Answer is returned, its Closed says how the dialog closed.
  void note(const std::string& title, const std::string& text) override;
  int ask(const std::string& title, const std::string& text,
          const std::vector<std::string>& buttons) override;
  std::string file_open(const FileDialog& dialog) override;
  std::string file_save(const FileDialog& dialog) override;
  Closed message_dialog(const std::string& heading, const std::vector<std::string>& lines,
                        bool has_end) override;
  Answer<int> radio_dialog(const RadioDialog& dialog) override;
  Answer<int> pick_one(const ListDialog& dialog) override;
  Answer<std::vector<int>> pick_many(const ListDialog& dialog) override;
  Answer<std::string> entry_dialog(const EntryDialog& dialog) override;
  void about_dialog(const AboutDialog& dialog) override;
  void side_file_dialog(const SideFileDialog& dialog,
                        const std::function<bool(const std::string&)>& ok) override;
  void advice_text_dialog(const AdviceTextDialog& dialog) override;
  void picture_dialog(const PictureDialog& dialog,
                      const std::function<void()>& unreadable) override;
  void import_choice_dialog(const ImportChoiceDialog& dialog,
                            const std::function<bool(const std::string&)>& ok) override;
  Closed imported_facts_dialog(const ImportedFactsDialog& dialog) override;

  // The document-window calls address a window by the WindowId that create_window gave, and look
  // it up in documents_.
  WindowId create_window(const WindowSetup& setup, WindowHandler handler) override;
  void destroy_window(WindowId window) override;
  std::string window_title(WindowId window) const override;
  void set_window_title(WindowId window, const std::string& title) override;
  void maximize_window(WindowId window) override;
  Size client_size(WindowId window) const override;
  void add_control(WindowId window, const Control& control) override;
  bool has_control(WindowId window, int id) const override;
  void move_control(WindowId window, int id, const Rect& rect) override;
  void set_text(WindowId window, int id, const std::string& text) override;
  std::string text(WindowId window, int id) const override;
  void list_clear(WindowId window, int id) override;
  void list_append(WindowId window, int id, const std::vector<std::string>& entries) override;
  std::optional<int> list_selected(WindowId window, int id) const override;
  std::string list_entry(WindowId window, int id, int index) const override;
  bool editor_command(WindowId window, int id, EditorCommand command) override;
  bool draw_picture(WindowId window, const std::string& file) override;
  // The progress calls go straight to progress_, whose dialog shows only once the work has run
  // half a second; step() turns false once Cancel is pressed.
  void progress_begin(const std::string& title) override { progress_.begin(title); }
  bool progress_step(const ProgressStep& step) override { return progress_.step(step); }
  void progress_end() override { progress_.end(); }
  // The help window is picked by help_window(), so help asked for from a modal dialog opens in
  // that dialog's own help window.
  void show_help(const std::string& file, const std::string& topic) override;
  std::optional<std::string> play_sound(const std::string& file) override;
  std::string module_path() const override;

 private:
  // The help window the next call for help shows: the task window's, or, while a modal dialog
  // is open, that dialog's own.
  HelpWindow& help_window();

  // Held by reference, so the port does not own the task window.
  MainWindow& window_;
  // Held by value, so the document windows are destroyed with the port.
  DocumentWindows documents_;
  // Its dialog is parented to the task window and lives from the first step after the delay until
  // end() or the next begin().
  ProgressBox progress_;
  // A QPointer, so a help window that Qt has destroyed reads as null here, and help_window() then
  // makes a new one.
  QPointer<HelpWindow> help_;         // made at the first call for help
  // It reads null once destroyed, and it is replaced when another modal dialog asks for help.
  QPointer<HelpWindow> dialog_help_;  // that of the modal dialog last asked for help
};

}  // namespace qorm::ui::qt
