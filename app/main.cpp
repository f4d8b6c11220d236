// main(): the desktop program: the task window on the Qt backend, run by the shell.
#include <QApplication>
#include <memory>

#include "platform/heap_settings.h"
#include "platform/huge_pages.h"
#include "platform/leave_at_exit.h"
#include "shell/session.h"
#include "shell/task_window.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_port.h"

int main(int argc, char** argv) {
  qorm::platform::use_huge_pages(argv);
  qorm::platform::keep_large_blocks_on_heap();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("qorm_AU"));

  // Declared in dependency order (window, port, session, task), so reverse destruction keeps each
  // object alive while those built on it are destroyed.
  qorm::ui::qt::MainWindow window;
  qorm::ui::qt::QtPort port(window);
  auto session = std::make_unique<qorm::Session>(port);
  qorm::shell::TaskWindow task(*session);
  // The task becomes the window's event target before it starts and before the window is shown.
  window.set_events(&task);
  task.start();
  window.show_maximized();
  const int status = QApplication::exec();
  // The session pointer is handed over only after the event loop returns.
  qorm::platform::leave_at_exit(session);
  return status;
}
