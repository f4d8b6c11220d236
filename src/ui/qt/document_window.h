// DocumentWindow: the client area of one document window, a widget inside a sub-window of the
// multiple-document area, whose controls the core places by rectangle.
#pragma once

#include <QList>
#include <QMdiSubWindow>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/document_window.h"

class QAction;
class QMenuBar;

namespace qorm::ui::qt {

class DocumentWindows;

// Events reach the owner until it lets the window go (detach).
class DocumentWindow : public QWidget {
 public:
  DocumentWindow(WindowId id, DocumentWindows& owner);
  // From now on the window's events reach nothing: its owner is going.
  void detach() { owner_ = nullptr; }

  WindowId id() const { return id_; }
  QMdiSubWindow* frame() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

  // The window's own menu, added to `bar` hidden; show_menu shows or hides it there. Its
  // commands go to the core as Menu events.
  void build_menu(QMenuBar& bar, const std::vector<MenuItem>& menu);
  bool has_menu() const { return !menu_.isEmpty(); }
  void show_menu(bool shown);

  // Watches the frame for moves; call once the window sits in its frame.
  void watch_frame();
  // Destroying: from now on a close request closes the frame without asking the core.
  void closing() { closing_ = true; }

  void add_control(const Control& control);
  bool has_control(int id) const;
  void move_control(int id, const Rect& rect);
  void set_text(int id, const std::string& text);
  std::string text(int id) const;
  void list_clear(int id);
  void list_append(int id, const std::vector<std::string>& entries);
  std::optional<int> list_selected(int id) const;
  std::string list_entry(int id, int index) const;
  bool editor_command(int id, EditorCommand command);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Placed {
    Control control;
    QWidget* widget;
  };
  // An editor's long text, put in piece by piece between events so that the program answers
  // while it fills; the editor is read-only meanwhile and `text` stays the editor's text.
  struct Filling {
    std::string text;
    std::size_t done = 0;
    bool read_only = false;
  };
  const Placed& placed(int id) const;
  void fill_editor(int id, const std::string& text);
  void fill_next(int id);
  QWidget* make(const Control& control);
  void add_menu_items(QWidget* menu, const std::vector<MenuItem>& items);
  bool deliver(EventKind kind, int id = 0);

  WindowId id_;
  DocumentWindows* owner_;
  std::vector<Placed> controls_;
  std::map<int, Filling> filling_;
  QList<QAction*> menu_;  // the window's entries of the menu bar
  bool closing_ = false;
};

}  // namespace qorm::ui::qt
