// DocumentWindow: controls made by kind and placed by rectangle, their signals as core events.
#include "ui/qt/document_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <stdexcept>

#include "ui/qt/document_windows.h"
#include "ui/qt/editor_text.h"
#include "ui/qt/editor_widget.h"
#include "ui/qt/fixed_font.h"
#include "ui/qt/layout_rect.h"
#include "ui/qt/picture_file.h"
#include "ui/qt/text.h"
#include "ui/sorted_position.h"

namespace qorm::ui::qt {
namespace {

// The property that marks the menu-bar entries of a document window.
const char* const kWindowProperty = "qorm_window";

// An editor takes a longer text in pieces of about this many bytes, each ended at a line end:
// one piece keeps the event loop away for a small fraction of a second.
constexpr std::size_t kPiece = 1 << 20;

// The end of the piece of `text` that starts at `from`: after the last line end within kPiece
// bytes, or kPiece bytes on when there is none.
std::size_t piece_end(const std::string& text, std::size_t from) {
  // When what is left from `from` fits in one piece, the piece runs to the end. Otherwise the
  // search goes back from the piece's last byte for a line end, e.g. from 0 with a line end at
  // 1048570 the piece ends at 1048571. A line end found before `from`, or none at all, as with a
  // single line longer than a piece, cuts at exactly kPiece bytes on.
  if (text.size() - from <= kPiece) return text.size();
  const std::size_t line = text.rfind('\n', from + kPiece - 1);
  return line != std::string::npos && line >= from ? line + 1 : from + kPiece;
}

// Left, and any value the switch does not name, falls through to Qt::AlignLeft.
Qt::Alignment alignment(Align align) {
  switch (align) {
    case Align::Centre:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

// The core's own bytes of an entry, kept beside its shown text.
QByteArray bytes(const std::string& s) {
  // The entry's bytes are kept as they are, with no text conversion, so list_entry hands back
  // exactly what the core appended.
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}
std::string from_bytes(const QVariant& v) {
  const QByteArray b = v.toByteArray();
  return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

}  // namespace

// The object name carries the window id, e.g. window 3 is named "window3".
DocumentWindow::DocumentWindow(WindowId id, DocumentWindows& owner) : id_(id), owner_(&owner) {
  setObjectName(QStringLiteral("window%1").arg(id));
}

bool DocumentWindow::deliver(EventKind kind, int id) {
  // After detach, or when the owner has no handler for this id, an event counts as not handled.
  return owner_ != nullptr && owner_->deliver(id_, {kind, id});
}

void DocumentWindow::build_menu(QMenuBar& bar, const std::vector<MenuItem>& menu) {
  // The actions already on the bar belong to the main menu or to other windows; only the ones
  // added now are marked with this window's id, hidden and kept as its own.
  const QList<QAction*> before = bar.actions();
  add_menu_items(&bar, menu);
  for (QAction* action : bar.actions()) {
    if (before.contains(action)) continue;
    action->setProperty(kWindowProperty, id_);
    action->setVisible(false);
    menu_.append(action);
  }
}

void DocumentWindow::add_menu_items(QWidget* menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    // An item with no id, no caption and no sub-items is a separator; an item with id 0 otherwise
    // becomes a popup filled recursively; any other item is a command whose object name is its id.
    if (item.id == 0 && item.caption.empty() && item.items.empty()) {
      auto* separator = new QAction(this);
      separator->setSeparator(true);
      menu->addAction(separator);
      continue;
    }
    if (item.id == 0) {
      auto* popup = new QMenu(to_qt(item.caption), this);
      add_menu_items(popup, item.items);
      menu->addAction(popup->menuAction());
      continue;
    }
    auto* action = new QAction(to_qt(item.caption), this);
    action->setObjectName(QString::number(item.id));
    const int command = item.id;
    connect(action, &QAction::triggered, this, [this, command] {
      // A command that the window's handler does not take goes to the owner's command(), which
      // passes it to the main window's task events when there are any.
      if (!deliver(EventKind::Menu, command) && owner_ != nullptr) owner_->command(command);
    });
    menu->addAction(action);
  }
}

void DocumentWindow::show_menu(bool shown) {
  for (QAction* action : menu_) action->setVisible(shown);
}

void DocumentWindow::watch_frame() { frame()->installEventFilter(this); }

bool DocumentWindow::eventFilter(QObject* watched, QEvent* event) {
  // The frame's moves, not this widget's, are what the user sees, so the filter turns them into
  // Move events.
  if (watched == frame() && event->type() == QEvent::Move) deliver(EventKind::Move);
  // The base result is returned, so the frame still handles its own move.
  return QWidget::eventFilter(watched, event);
}

const DocumentWindow::Placed& DocumentWindow::placed(int id) const {
  for (const Placed& p : controls_)
    if (p.control.id == id) return p;
  // Every per-control method below finds its widget here, so an unknown id throws out_of_range
  // instead of reaching a null widget.
  throw std::out_of_range("no control " + std::to_string(id) + " in window " + std::to_string(id_));
}

QWidget* DocumentWindow::make(const Control& c) {
  const int id = c.id;
  switch (c.kind) {
    case ControlKind::Button: {
      auto* button = new QPushButton(to_qt(c.caption), this);
      button->setAutoDefault(false);
      button->setDefault(c.default_button);
      connect(button, &QPushButton::clicked, this, [this, id] { deliver(EventKind::Clicked, id); });
      return button;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(to_qt(c.caption), this);
      label->setAlignment(alignment(c.align) | Qt::AlignTop);
      return label;
    }
    case ControlKind::Field: {
      auto* field = new QLineEdit(to_qt(c.caption), this);
      field->setReadOnly(c.read_only);
      field->setAlignment(alignment(c.align) | Qt::AlignVCenter);
      return field;
    }
    case ControlKind::Editor: {
      auto* editor = new EditorWidget(to_editor(c.caption), this);
      editor->setReadOnly(c.read_only);
      editor->setLineWrapMode(c.wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
      editor->setFont(fixed_font());
      return editor;
    }
    case ControlKind::List: {
      auto* list = new QListWidget(this);
      list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      // currentRowChanged reports -1 when the list empties or loses its current row; only a real
      // row becomes a SelectionChanged event.
      connect(list, &QListWidget::currentRowChanged, this, [this, id](int row) {
        if (row >= 0) deliver(EventKind::SelectionChanged, id);
      });
      connect(list, &QListWidget::itemDoubleClicked, this,
              [this, id] { deliver(EventKind::DoubleClicked, id); });
      return list;
    }
    case ControlKind::DropDown: {
      auto* box = new QComboBox(this);
      box->setEditable(false);
      // activated fires on the user's choice and not on setCurrentIndex from code, so the index
      // that list_append puts back raises no event.
      connect(box, &QComboBox::activated, this,
              [this, id] { deliver(EventKind::SelectionChanged, id); });
      return box;
    }
    case ControlKind::GroupBox: {
      auto* group = new QGroupBox(to_qt(c.caption), this);
      // The frame lies over the list it frames: it must neither hide it nor take its clicks.
      group->setAttribute(Qt::WA_TransparentForMouseEvents);
      return group;
    }
  }
  return nullptr;
}

void DocumentWindow::add_control(const Control& c) {
  QWidget* widget = make(c);
  widget->setObjectName(QString::number(c.id));
  // A control that fills the client takes the whole widget, and resizeEvent keeps it so; the
  // others sit at their given rectangle.
  widget->setGeometry(c.fills_client ? rect() : qrect(c.rect));
  // Lowering puts the group box under every sibling, including ones added before it; move_control
  // lowers it again for the same reason.
  if (c.kind == ControlKind::GroupBox) widget->lower();
  // Children added after their parent is shown stay hidden until shown, so each control is shown
  // here.
  widget->show();
  controls_.push_back({c, widget});
}

bool DocumentWindow::has_control(int id) const {
  for (const Placed& p : controls_)
    if (p.control.id == id) return true;
  return false;
}

void DocumentWindow::move_control(int id, const Rect& rect) {
  const Placed& p = placed(id);
  p.widget->setGeometry(qrect(rect));
  if (p.control.kind == ControlKind::GroupBox) p.widget->lower();
}

void DocumentWindow::set_text(int id, const std::string& text) {
  QWidget* w = placed(id).widget;
  // Editors go through fill_editor, so that a long text loads in pieces.
  if (qobject_cast<QPlainTextEdit*>(w) != nullptr) {
    fill_editor(id, text);
    return;
  }
  const QString shown = to_qt(text);
  if (auto* field = qobject_cast<QLineEdit*>(w)) {
    field->setText(shown);
    // Cursor position 0 keeps the start of a long text in view.
    field->setCursorPosition(0);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(shown);
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    button->setText(shown);
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    group->setTitle(shown);
  }
}

void DocumentWindow::fill_editor(int id, const std::string& text) {
  auto* editor = qobject_cast<QPlainTextEdit*>(placed(id).widget);
  const auto filling = filling_.find(id);
  // While an earlier fill is still running the editor is read-only only because of that fill, so
  // the state saved then is kept; otherwise a second fill would lock the editor for good.
  const bool read_only =
      filling != filling_.end() ? filling->second.read_only : editor->isReadOnly();
  // Loading is not an edit: the text cannot be undone away.
  editor->setUndoRedoEnabled(false);
  const std::size_t end = piece_end(text, 0);
  editor->setPlainText(to_editor(text.substr(0, end)));
  editor->moveCursor(QTextCursor::Start);
  // A text within one piece loads at once: any unfinished fill for this editor is dropped, and its
  // read-only state and undo come back.
  if (end == text.size()) {
    filling_.erase(id);
    editor->setReadOnly(read_only);
    editor->setUndoRedoEnabled(true);
    return;
  }
  // Otherwise the editor stays read-only and the rest follows from the event loop. Replacing
  // filling_[id] makes any pending fill_next carry on with the new text, since it looks the fill
  // up by id.
  editor->setReadOnly(true);
  filling_[id] = Filling{text, end, read_only};
  QTimer::singleShot(0, this, [this, id] { fill_next(id); });
}

void DocumentWindow::fill_next(int id) {
  const auto found = filling_.find(id);
  // A fill that was dropped in between, when a short text was set, leaves nothing to do.
  if (found == filling_.end()) return;
  Filling& f = found->second;
  auto* editor = qobject_cast<QPlainTextEdit*>(placed(id).widget);
  const std::size_t end = piece_end(f.text, f.done);
  // The piece is appended with a cursor of its own, so the user's cursor stays at the start where
  // fill_editor put it.
  QTextCursor at_end(editor->document());
  at_end.movePosition(QTextCursor::End);
  at_end.insertText(to_editor(f.text.substr(f.done, end - f.done)));
  f.done = end;
  // A text of 2.5 MiB, for example, loads in three pieces ending near 1 MiB, near 2 MiB and at the
  // end; only the last call puts back the read-only state and undo.
  if (end < f.text.size()) {
    QTimer::singleShot(0, this, [this, id] { fill_next(id); });
    return;
  }
  editor->setReadOnly(f.read_only);
  editor->setUndoRedoEnabled(true);
  filling_.erase(found);
}

std::string DocumentWindow::text(int id) const {
  const auto filling = filling_.find(id);
  // During a fill the whole text is answered from filling_, though the editor so far holds only
  // part of it.
  if (filling != filling_.end()) return filling->second.text;
  QWidget* w = placed(id).widget;
  if (auto* editor = qobject_cast<QPlainTextEdit*>(w)) return from_editor(*editor->document());
  if (auto* field = qobject_cast<QLineEdit*>(w)) return from_qt(field->text());
  if (auto* label = qobject_cast<QLabel*>(w)) return from_qt(label->text());
  if (auto* button = qobject_cast<QPushButton*>(w)) return from_qt(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(w)) return from_qt(group->title());
  return "";
}

void DocumentWindow::list_clear(int id) {
  QWidget* w = placed(id).widget;
  // Signals are blocked, so clearing raises no selection events.
  const QSignalBlocker quiet(w);
  if (auto* list = qobject_cast<QListWidget*>(w)) list->clear();
  if (auto* box = qobject_cast<QComboBox*>(w)) box->clear();
}

void DocumentWindow::list_append(int id, const std::vector<std::string>& entries) {
  const Placed& p = placed(id);
  const QSignalBlocker quiet(p.widget);
  if (auto* box = qobject_cast<QComboBox*>(p.widget)) {
    // The current index is saved before the entries are added and put back after them.
    const int selected = box->currentIndex();
    for (const std::string& e : entries) box->addItem(to_qt(e), bytes(e));
    // A drop-down list selects its first entry by itself; the core's lists start unselected.
    box->setCurrentIndex(selected);
    return;
  }
  auto* list = qobject_cast<QListWidget*>(p.widget);
  // `held` mirrors the list in the core's bytes, so sorted_position compares those and not the
  // shown text; each entry goes into both at the same index, which keeps them in step. Unsorted
  // lists append at the end.
  std::vector<std::string> held;
  for (int i = 0; i < list->count(); ++i)
    held.push_back(from_bytes(list->item(i)->data(Qt::UserRole)));
  for (const std::string& e : entries) {
    const std::size_t at = p.control.sorted ? sorted_position(held, e) : held.size();
    held.insert(held.begin() + static_cast<std::ptrdiff_t>(at), e);
    auto* item = new QListWidgetItem(to_qt(e));
    item->setData(Qt::UserRole, bytes(e));
    list->insertItem(static_cast<int>(at), item);
  }
}

std::optional<int> DocumentWindow::list_selected(int id) const {
  QWidget* w = placed(id).widget;
  if (auto* box = qobject_cast<QComboBox*>(w)) {
    // A drop-down with no current entry (index -1, as after list_append on an empty box) gives no
    // selection.
    if (box->currentIndex() >= 0) return box->currentIndex();
    return std::nullopt;
  }
  auto* list = qobject_cast<QListWidget*>(w);
  const QList<QListWidgetItem*> items = list->selectedItems();
  if (items.isEmpty()) return std::nullopt;
  // Only the first selected item is reported, as its 0-based row.
  return list->row(items.front());
}

std::string DocumentWindow::list_entry(int id, int index) const {
  QWidget* w = placed(id).widget;
  // Entries come back as the core's bytes stored by list_append, not as the shown text.
  if (auto* box = qobject_cast<QComboBox*>(w)) return from_bytes(box->itemData(index));
  return from_bytes(qobject_cast<QListWidget*>(w)->item(index)->data(Qt::UserRole));
}

bool DocumentWindow::editor_command(int id, EditorCommand command) {
  auto* editor = qobject_cast<QPlainTextEdit*>(placed(id).widget);
  switch (command) {
    case EditorCommand::Undo:
      // Undo and redo report false when there is nothing to undo or redo; every other command
      // reports true.
      if (!editor->document()->isUndoAvailable()) return false;
      editor->undo();
      return true;
    case EditorCommand::Redo:
      if (!editor->document()->isRedoAvailable()) return false;
      editor->redo();
      return true;
    case EditorCommand::Cut:
      editor->cut();
      return true;
    case EditorCommand::Copy:
      editor->copy();
      return true;
    case EditorCommand::Paste:
      editor->paste();
      return true;
    case EditorCommand::Delete:
      // Delete removes the selection only in a writable editor; in a read-only one it does nothing
      // but still reports true.
      if (!editor->isReadOnly()) editor->textCursor().removeSelectedText();
      return true;
  }
  return true;
}

void DocumentWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Controls that fill the client are refitted first; then the Size event lets the core move the
  // others.
  for (const Placed& p : controls_)
    if (p.control.fills_client) p.widget->setGeometry(rect());
  deliver(EventKind::Size);
}

bool DocumentWindow::draw_picture(const std::string& file) {
  // The picture is read again only when the file name changes; the same name reuses the image
  // already read.
  if (file != picture_file_) {
    picture_file_ = file;
    picture_ = read_picture(file);
  }
  if (picture_.isNull()) return false;
  // A QPainter on the widget works only inside paintEvent, so a call at any other time only
  // reports whether the picture could be read.
  if (painting_) {
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
  }
  return true;
}

void DocumentWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // painting_ marks the span in which the core's Paint handler may draw with draw_picture.
  painting_ = true;
  deliver(EventKind::Paint);
  painting_ = false;
  // What the core does after a paint (a question, a note) opens dialogs of its own, which must
  // not run inside a paint: it runs from the event loop once the paint is over.
  if (painted_pending_) return;
  // Several paints before the event loop comes round give a single Painted event.
  painted_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    painted_pending_ = false;
    deliver(EventKind::Painted);
  });
}

void DocumentWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  QWidget::mouseDoubleClickEvent(event);
  // A double-click on the window's own area, not on a control, reaches the core with id 0.
  deliver(EventKind::DoubleClicked);
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
  // Once closing() is called, the close goes through; destroy calls it before it frees the frame.
  if (closing_) {
    event->accept();
    return;
  }
  // The core closes the window itself when it takes the request; otherwise it closes now.
  event->ignore();
  // When no handler takes the request, the owner destroys the window, which hides and frees its
  // frame.
  if (!deliver(EventKind::CloseRequest) && owner_ != nullptr) owner_->destroy(id_);
}

}  // namespace qorm::ui::qt
