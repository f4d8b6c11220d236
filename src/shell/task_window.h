// TaskWindow: the program's main window as the core sees it: start, intro, menu state, dispatch.
#pragma once

#include <set>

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

  bool enabled(int id) const { return enabled_.count(id) != 0; }
  void enable(int id);
  void grey(int id);

 private:
  Session& s_;
  std::set<int> enabled_;
};

}  // namespace qorm::shell
