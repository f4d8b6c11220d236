// TaskWindow: the program's main window as the core sees it: start, intro, menu state, dispatch.
#pragma once

#include <functional>

#include "shell/session.h"
#include "ui/port.h"

namespace qorm::shell {

// The session must outlive the task window.
class TaskWindow : public ui::TaskEvents {
 public:
  explicit TaskWindow(Session& session) : s_(session) {}

  // Program start: the title, the main menu with every command grey, and the intro window.
  void start();
  // The user closes the intro window: the 42 commands that need no base, and the message window.
  void close_intro() override;
  // `task_win_eh` for one main-menu command; a greyed command is not run. False when the
  // command was not handled.
  bool command(int id) override;
  // The close box of the task window: "Do you really wish to close the program?"
  bool close_request() override;

  // Runs one step of the user interface as `task_win_eh` runs a command: a numbered run-time
  // error ends the step and is reported in a message box, as does memory that runs out (a load it
  // stopped also says, there and in the message window, which bases it unloaded), and "End"
  // answered Yes ends the program. Returns what the step returned, and false when it did not
  // return.
  bool run_guarded(const std::function<bool()>& step) override;

  bool enabled(int id) const { return s_.port.menu_enabled(id); }
  void enable(int id) { s_.port.set_menu_enabled(id, true); }
  void grey(int id) { s_.port.set_menu_enabled(id, false); }

 private:
  // One case per main-menu command; a command without a case is not handled.
  bool dispatch(int id);

  Session& s_;
};

}  // namespace qorm::shell
