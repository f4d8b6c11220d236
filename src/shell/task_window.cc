// TaskWindow: program start, the intro window's closing and the main-menu dispatcher.
#include "shell/task_window.h"

#include "ui/errors.h"

namespace qorm::shell {

void TaskWindow::start() {
  s_.port.set_title(
      "qorm_AU - Rule- and Model-Based Expert System Shell for Augmented Uncertain Forward and "
      "Backward Chaining ");
}

void TaskWindow::close_intro() { s_.port.pane_open(); }

bool TaskWindow::command(int id) {
  if (!enabled(id)) return false;
  try {
    switch (id) {
      default:
        return false;
    }
  } catch (const ui::EndProgram&) {
    s_.port.close_program();
    return true;
  }
}

}  // namespace qorm::shell
