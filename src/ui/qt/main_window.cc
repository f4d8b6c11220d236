// MainWindow: the menu bar built from the core's table, the intro and message windows, the
// window's place on the screen, and the close question asked through the core.
#include "ui/qt/main_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <utility>

#include "ui/qt/fixed_font.h"
#include "ui/qt/guard.h"
#include "ui/qt/intro_window.h"
#include "ui/qt/menu_bar_fit.h"
#include "ui/qt/pane_layout.h"
#include "ui/qt/program_icon.h"
#include "ui/qt/text.h"

namespace qorm::ui::qt {
namespace {

// The message window keeps this many lines, and takes this share of the task window's height.
constexpr int kPaneLines = 100;
constexpr double kPaneShare = 0.4;
// Text for the message window is shown once this much has gathered.
constexpr std::size_t kPaneTextGathered = 64 * 1024;
// Restored from maximized, the window keeps this share of the screen's width and height at each
// side, so that a window manager's title bar stays on the screen.
constexpr int kRestoredMargin = 16;

}  // namespace

MainWindow::MainWindow() : area_(new QMdiArea(this)) {
  setWindowIcon(program_icon());
  setCentralWidget(area_);
  area_->setBackground(palette().brush(QPalette::Dark));
  // The viewport, not the area: the area's own resize arrives before its viewport has the new
  // size.
  area_->viewport()->installEventFilter(this);
  menuBar()->setStyle(tight_menu_bar_style(this));
  menuBar()->installEventFilter(this);
  // A sub-window is maximized only by its own choice or the user's, never because the one
  // active before it was: so the message window stays at its place when a maximized window
  // closes, or opens, and whatever else the area activates keeps its size.
  area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  connect(area_, &QMdiArea::subWindowActivated, this, &MainWindow::show_title);
  resize(1024, 720);
}

MainWindow::~MainWindow() {
  // The area activates its sub-windows again as it destroys them, after this window's members
  // have gone.
  disconnect(area_, &QMdiArea::subWindowActivated, this, &MainWindow::show_title);
}

void MainWindow::set_title(const std::string& title) {
  title_ = to_qt(title);
  show_title();
}

QMdiSubWindow* MainWindow::maximized_window() const {
  const auto* bar = qobject_cast<const QMenuBar*>(menuWidget());
  if (bar == nullptr) return nullptr;
  // The area lists a sub-window being destroyed until it is gone, when it is no longer one; a
  // child of the viewport is asked what it is.
  for (QObject* child : area_->viewport()->children()) {
    auto* window = qobject_cast<QMdiSubWindow*>(child);
    if (window == nullptr) continue;
    const QWidget* controls = window->maximizedButtonsWidget();
    if (controls != nullptr && bar->cornerWidget(Qt::TopRightCorner) == controls) return window;
  }
  return nullptr;
}

void MainWindow::show_title() {
  // The area writes such a title itself as a sub-window is maximized, but keeps the name of one
  // hidden or closed while maximized, and builds on a title that already names one.
  QString title = title_;
  if (const QMdiSubWindow* maximized = maximized_window())
    title += QStringLiteral(" - [") + maximized->windowTitle() + QLatin1Char(']');
  if (windowTitle() != title) setWindowTitle(title);
}

void MainWindow::show_maximized() {
  const QRect screen = this->screen()->availableGeometry();
  setGeometry(screen.adjusted(screen.width() / kRestoredMargin, screen.height() / kRestoredMargin,
                              -screen.width() / kRestoredMargin,
                              -screen.height() / kRestoredMargin));
  showMaximized();
}

void MainWindow::build_menu(const std::vector<MenuItem>& menu) {
  menuBar()->clear();
  actions_.clear();
  for (const MenuItem& item : menu) {
    if (item.id != 0) {
      add_command(menuBar(), item);
      continue;
    }
    QMenu* popup = menuBar()->addMenu(to_qt(item.caption));
    add_items(popup, item.items);
  }
  fit_menu_bar(*menuBar());
}

void MainWindow::add_items(QMenu* menu, const std::vector<MenuItem>& items) {
  for (const MenuItem& item : items) {
    if (item.id != 0) {
      add_command(menu, item);
      continue;
    }
    QMenu* popup = menu->addMenu(to_qt(item.caption));
    add_items(popup, item.items);
  }
}

QAction* MainWindow::add_command(QWidget* menu, const MenuItem& item) {
  auto* action = new QAction(to_qt(item.caption), menu);
  action->setObjectName(QString::number(item.id));
  action->setEnabled(false);
  const int id = item.id;
  connect(action, &QAction::triggered, this, [this, id] {
    guarded(this, [&] {
      if (events_ != nullptr) events_->command(id);
    });
  });
  menu->addAction(action);
  actions_[id] = action;
  return action;
}

QAction* MainWindow::action(int id) const {
  const auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

void MainWindow::open_intro(const std::string& title, const std::string& picture) {
  auto* intro = new IntroWindow(picture, [this] {
    guarded(this, [&] {
      if (events_ != nullptr) events_->close_intro();
    });
  });
  intro->setObjectName(QStringLiteral("intro"));
  QMdiSubWindow* window =
      area_->addSubWindow(intro, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(to_qt(title));
  window->setGeometry(100, 80, 320, 280);
  window->setFixedSize(320, 280);
  // Esc closes the intro wherever the focus went in the task window, also after a menu was
  // opened and closed. The shortcut is the task window's: one of the sub-window would wait for
  // the focus inside the sub-window. It goes with the intro.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, window, &QMdiSubWindow::close);
  connect(window, &QObject::destroyed, escape, &QObject::deleteLater);
  intro_ = window;
  window->show();
  intro->setFocus();
}

void MainWindow::open_pane() {
  if (pane_ != nullptr) return;
  auto* text = new QPlainTextEdit;
  // Its own document, set up as the view sets up the one it makes, with the layout that wraps a
  // line of a megabyte without a blank in time.
  auto* document = new QTextDocument(text);
  document->setDocumentLayout(new PaneLayout(document));
  document->documentLayout()->setPaintDevice(text->viewport());
  document->setDefaultFont(text->font());
  text->setDocument(document);
  text->setObjectName(QStringLiteral("messages"));
  text->setReadOnly(true);
  text->setMaximumBlockCount(kPaneLines);
  text->setFont(fixed_font());
  text->setWindowTitle(QStringLiteral("Messages"));
  QMdiSubWindow* window = area_->addSubWindow(text);
  window->setAttribute(Qt::WA_DeleteOnClose);
  pane_ = text;
  fit_pane();
  if (pane_maximized_)
    window->showMaximized();
  else
    window->show();
}

QPlainTextEdit* MainWindow::pane() {
  show_pane_text();
  return pane_;
}

void MainWindow::write_to_pane(const std::string& text) {
  if (pane_ == nullptr || text.empty()) return;
  if (pane_text_.empty()) QTimer::singleShot(0, this, &MainWindow::show_pane_text);
  pane_text_ += text;
  // Whole lines only, so that a long line written in pieces is laid out once, not once a piece:
  // a line of a megabyte takes a good part of a second.
  const std::size_t newline = text.rfind('\n');
  if (pane_text_.size() >= kPaneTextGathered && newline != std::string::npos)
    show_gathered(pane_text_.size() - text.size() + newline + 1);
}

void MainWindow::show_pane_text() { show_gathered(pane_text_.size()); }

void MainWindow::show_gathered(std::size_t length) {
  std::string text = std::exchange(pane_text_, pane_text_.substr(length));
  text.resize(length);
  if (text.empty() || pane_ == nullptr) return;
  // Text that ends in the window's 100 lines or more replaces all there was: only its last 100
  // lines are kept, and only they need laying out.
  std::size_t kept = text.size();
  int lines = 0;
  while (lines < kPaneLines && kept > 0 && (kept = text.rfind('\n', kept - 1)) != std::string::npos)
    ++lines;
  if (lines == kPaneLines) {
    text.erase(0, kept + 1);
    pane_->clear();
  }
  QTextCursor end(pane_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(to_qt(text));
  pane_->setTextCursor(end);
  pane_->ensureCursorVisible();
}

void MainWindow::clear_pane() {
  pane_text_.clear();
  if (pane_ != nullptr) pane_->clear();
}

QMdiSubWindow* MainWindow::pane_window() const {
  return pane_ == nullptr ? nullptr : qobject_cast<QMdiSubWindow*>(pane_->parentWidget());
}

void MainWindow::close_pane() {
  pane_text_.clear();
  QMdiSubWindow* window = pane_window();
  pane_maximized_ = window != nullptr && window->isMaximized();
  pane_ = nullptr;
  delete window;
}

void MainWindow::fit_pane() {
  QMdiSubWindow* window = pane_window();
  if (window == nullptr) return;
  const QRect area = area_->viewport()->rect();
  const int height = static_cast<int>(area.height() * kPaneShare);
  window->setGeometry(0, area.height() - height, area.width(), height);
}

void MainWindow::close_program() {
  ending_ = true;
  close();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange) show_title();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  bool may_close = ending_;
  if (!may_close) {
    guarded(this, [&] { may_close = events_ == nullptr || events_->close_request(); });
  }
  if (may_close)
    event->accept();
  else
    event->ignore();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (watched == area_->viewport()) fit_pane();
    if (watched == menuBar()) fit_menu_bar(*menuBar());
  }
  // A menu closed by Esc leaves the bar waiting for the keyboard, so that the next Esc goes to
  // the bar and not to the intro's shortcut: there it closes the intro as well, and the bar
  // stops waiting.
  if (event->type() == QEvent::KeyPress && watched == menuWidget() && intro_ != nullptr &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    intro_->close();
  // A sub-window maximized or restored adds or takes away the bar's corner controls, and with
  // them the name in the title. Only the bar's own layout requests count: asking for the bar at
  // other times, while the window is being destroyed, would make a new one.
  if (event->type() == QEvent::LayoutRequest && watched == menuWidget()) {
    fit_menu_bar(*menuBar());
    show_title();
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qorm::ui::qt
