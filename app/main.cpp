// main(): the desktop program: the task window on the Qt backend, run by the shell.
#include <QApplication>

#include "shell/session.h"
#include "shell/task_window.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_port.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("qorm_AU"));

  qorm::ui::qt::MainWindow window;
  qorm::ui::qt::QtPort port(window);
  qorm::Session session(port);
  qorm::shell::TaskWindow task(session);
  window.set_events(&task);
  task.start();
  window.show_maximized();
  return QApplication::exec();
}
