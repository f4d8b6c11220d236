// Desktop: the real task window with the shell in it, started and with its intro window closed,
// as a user finds the program after the first click.
#pragma once

#include "shell/session.h"
#include "shell/task_window.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_port.h"

namespace qorm::gui_test {

struct Desktop {
  Desktop() : port(window), s(port), task(s) {
    window.set_events(&task);
    task.start();
    window.show();
    // The intro's close box: the sub-window that frames the picture.
    window.findChild<QWidget*>(QStringLiteral("intro"))->parentWidget()->close();
  }

  ui::qt::MainWindow window;
  ui::qt::QtPort port;
  Session s;
  shell::TaskWindow task;
};

}  // namespace qorm::gui_test
