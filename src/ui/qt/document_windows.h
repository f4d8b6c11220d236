// DocumentWindows: the document windows of the desktop: their identities, their events on the way
// to the core, and the menu bar that shows the active window's own menu.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>

#include "ui/document_window.h"
#include "ui/qt/document_window.h"
#include "ui/qt/main_window.h"

namespace qorm::ui::qt {

// The task window must outlive this object.
class DocumentWindows : public QObject {
 public:
  explicit DocumentWindows(MainWindow& main);
  // The windows that outlive this object (those the task window takes with it) call nothing.
  ~DocumentWindows() override;

  WindowId create(const WindowSetup& setup, WindowHandler handler);
  // The handler takes Destroy; then the window is hidden at once and deleted once Qt is done
  // with the event that destroyed it.
  void destroy(WindowId id);
  // The window of `id`; throws std::out_of_range for a window that is gone.
  DocumentWindow& at(WindowId id) const;

  // An event of a window to its handler, run as the task window runs a command and never
  // letting an exception into Qt's event loop; false when it was not handled.
  bool deliver(WindowId id, const WindowEvent& event);
  // A command of a window's own menu that the window left: a main-menu command.
  void command(int id);

 private:
  // Shows the active window's own menu in the menu bar, or the main menu.
  void show_menu(QMdiSubWindow* active);

  MainWindow& main_;
  std::map<WindowId, QPointer<DocumentWindow>> windows_;
  std::map<WindowId, WindowHandler> handlers_;
  WindowId next_ = 1;
};

}  // namespace qorm::ui::qt
