// TaskWindow: the program's main window as the core sees it: start, intro, menu state, dispatch.
#pragma once

#include "session/session.h"

namespace qorm::shell {

// The session must outlive the task window.
class TaskWindow {
 public:
  explicit TaskWindow(Session& session) : s_(session) {}

  // Program start: the title, every menu item greyed, and the intro window.
  void start();
  // The user closes the intro window: the commands that need no base, and the message window.
  void close_intro();
  // `task_win_eh` for one main-menu command; a greyed command is not run. False when the
  // command was not handled.
  bool command(int id);

  bool enabled(int id) const { return s_.port.menu_enabled(id); }
  void enable(int id) { s_.port.set_menu_enabled(id, true); }
  void grey(int id) { s_.port.set_menu_enabled(id, false); }

 private:
  Session& s_;
};

}  // namespace qorm::shell
