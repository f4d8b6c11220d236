// DocumentWindows: creation in the multiple-document area, destruction, events and menus.
#include "ui/qt/document_windows.h"

#include <QAction>
#include <QMenuBar>
#include <stdexcept>

#include "ui/qt/guard.h"
#include "ui/qt/menu_bar_fit.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {

DocumentWindows::DocumentWindows(MainWindow& main) : main_(main) {
  // Each activation of a sub-window switches the menu bar to that window's entries.
  connect(&main_.area(), &QMdiArea::subWindowActivated, this,
          [this](QMdiSubWindow* active) { show_menu(active); });
}

DocumentWindows::~DocumentWindows() {
  // Windows can outlive this object; detaching them keeps their later events from reaching it.
  // Null pointers are windows Qt has already deleted.
  for (const auto& [id, window] : windows_)
    if (!window.isNull()) window->detach();
}

WindowId DocumentWindows::create(const WindowSetup& setup, WindowHandler handler) {
  // Ids only count up and are never reused, so a stale id finds nothing.
  const WindowId id = next_++;
  auto* content = new DocumentWindow(id, *this);
  windows_[id] = content;
  handlers_[id] = std::move(handler);
  QMdiSubWindow* frame = main_.area().addSubWindow(content);
  // The frame and its content are freed when the frame closes; the QPointer in windows_ then turns
  // null.
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->setWindowTitle(to_qt(setup.title));
  const Rect& r = setup.rect;
  // The rectangle's edges give position and size, e.g. left 10, top 20, right 110, bottom 70 gives
  // 100 by 50 at (10, 20).
  frame->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
  content->build_menu(*main_.menuBar(), setup.menu);
  content->watch_frame();
  deliver(id, {EventKind::Create, 0});
  // The Create handler may destroy the window at once; it is then never shown, and its id is
  // returned all the same.
  if (windows_.count(id) == 0) return id;
  if (setup.maximized)
    frame->showMaximized();
  else
    frame->show();
  show_menu(main_.area().activeSubWindow());
  return id;
}

DocumentWindow& DocumentWindows::at(WindowId id) const {
  const auto found = windows_.find(id);
  if (found == windows_.end() || found->second.isNull())
    throw std::out_of_range("no window " + std::to_string(id));
  return *found->second;
}

void DocumentWindows::destroy(WindowId id) {
  if (windows_.count(id) == 0) return;
  // The Destroy event goes out while the handler is still registered; once both entries are erased
  // no further event reaches it, and a second destroy returns at once.
  deliver(id, {EventKind::Destroy, 0});
  const QPointer<DocumentWindow> window = windows_[id];
  windows_.erase(id);
  handlers_.erase(id);
  if (window.isNull()) return;
  window->closing();
  window->detach();
  window->show_menu(false);
  QMdiSubWindow* frame = window->frame();
  // The frame is hidden now and deleted later from the event loop, since this call may come from
  // inside the window's own event handling.
  frame->hide();
  frame->deleteLater();
  show_menu(main_.area().activeSubWindow());
}

bool DocumentWindows::deliver(WindowId id, const WindowEvent& event) {
  const auto found = handlers_.find(id);
  if (found == handlers_.end()) return false;
  // A copy: the handler may destroy its own window.
  const WindowHandler handler = found->second;
  bool handled = false;
  // When the main window has task events, the handler runs through their run_guarded; otherwise it
  // is called directly. Either way it runs under guarded().
  guarded(&main_, [&] {
    TaskEvents* events = main_.events();
    handled = events == nullptr ? handler(id, event)
                                : events->run_guarded([&] { return handler(id, event); });
  });
  return handled;
}

void DocumentWindows::command(int id) {
  guarded(&main_, [&] {
    // With no task events the command is dropped.
    if (TaskEvents* events = main_.events()) events->command(id);
  });
}

void DocumentWindows::show_menu(QMdiSubWindow* active) {
  DocumentWindow* shown = nullptr;
  for (const auto& [id, window] : windows_) {
    if (window.isNull()) continue;
    // Only the active window that has a menu shows it; every other window's entries are hidden.
    const bool is_active = window->frame() == active && window->has_menu();
    window->show_menu(is_active);
    if (is_active) shown = window;
  }
  // The main menu's entries are those no document window owns.
  for (QAction* action : main_.menuBar()->actions())
    if (!action->property("qorm_window").isValid()) action->setVisible(shown == nullptr);
  fit_menu_bar(*main_.menuBar());
}

}  // namespace qorm::ui::qt
