// MainWindow: the task window: a multiple-document area under the main menu, with the message
// window inside it.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <map>
#include <string>
#include <vector>

#include "ui/port.h"

namespace qorm::ui::qt {

class MainWindow : public QMainWindow {
 public:
  MainWindow();
  ~MainWindow() override;

  // Where menu commands, the close box and the intro window's closing go; must outlive the
  // window's event loop.
  void set_events(TaskEvents* events) { events_ = events; }
  TaskEvents* events() const { return events_; }

  QMdiArea& area() { return *area_; }

  // The title the core gives the task window. Shown followed by " - [" and the title of the
  // maximized sub-window, as long as one is maximized, and by nothing else.
  void set_title(const std::string& title);

  // Shows the window maximized. Restored, it lies inside the screen with its title bar in view;
  // where no window manager maximizes it, it starts at that size.
  void show_maximized();

  // The main menu, every command grey.
  void build_menu(const std::vector<MenuItem>& menu);
  QAction* action(int id) const;

  // The intro window (320 by 280 pixels at 100, 80), its picture read at each paint; it takes
  // the keyboard focus, and one Esc closes it wherever the focus has gone since, the menu bar
  // after Esc closed a menu included.
  void open_intro(const std::string& title, const std::string& picture);

  // The message window: at most one, keeping the last 100 lines. Text written to it is shown
  // when the program next waits for the user, or, up to its last whole line, once 64 KiB have
  // gathered: a long consultation writes millions of small pieces, and showing each at once
  // would take most of its time. pane() shows what has gathered first.
  void open_pane();
  QPlainTextEdit* pane();
  void write_to_pane(const std::string& text);
  void clear_pane();
  void close_pane();

  // Closes the task window without the close question: the program ends.
  void close_program();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void add_items(QMenu* menu, const std::vector<MenuItem>& items);
  QAction* add_command(QWidget* menu, const MenuItem& item);
  // The message window across the lower part of the task window, at its current size.
  void fit_pane();
  QMdiSubWindow* pane_window() const;
  void show_pane_text();
  // Shows the first `length` bytes of the text gathered for the message window.
  void show_gathered(std::size_t length);
  // The maximized sub-window whose controls stand in the menu bar, if one does.
  QMdiSubWindow* maximized_window() const;
  // Shows the core's title with the maximized sub-window's, composed afresh from what is open.
  void show_title();

  QMdiArea* area_;
  TaskEvents* events_ = nullptr;
  std::map<int, QAction*> actions_;
  QPointer<QMdiSubWindow> intro_;
  QPointer<QPlainTextEdit> pane_;
  std::string pane_text_;        // written but not yet shown
  bool pane_maximized_ = false;  // the user maximized the message window; a new one is, too
  QString title_;                // the core's title
  bool ending_ = false;
};

}  // namespace qorm::ui::qt
