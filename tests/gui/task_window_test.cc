// The task window as a user meets it on a screen of 1280 by 900 pixels: the whole menu bar, the
// message window through resizes, the window restored from maximized, the program's icon on
// every sub-window, and a screenshot.
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "desktop.h"
#include "ui/qt/program_icon.h"

namespace qorm::gui_test {
namespace {

// The message window's place: the lower 40 % of the task window's area, across its width.
QRect pane_place(const QWidget& viewport) {
  // The height is truncated: a 900 pixel viewport gives 360, so the pane's top is at 540.
  const int height = static_cast<int>(viewport.height() * 0.4);
  return QRect(0, viewport.height() - height, viewport.width(), height);
}

}  // namespace

class TaskWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void the_screen_is_1280_by_900();
  void every_top_level_menu_shows_when_maximized();
  void the_message_window_follows_each_resize();
  void restored_from_maximized_the_title_bar_stays_on_the_screen();
  void every_sub_window_carries_the_program_icon();
};

void TaskWindowTest::the_screen_is_1280_by_900() {
  // The other tests assume this screen, a 1280 by 900 primary screen.
  QCOMPARE(QApplication::primaryScreen()->geometry(), QRect(0, 0, 1280, 900));
}

void TaskWindowTest::every_top_level_menu_shows_when_maximized() {
  Desktop d;
  d.window.show_maximized();
  QTRY_VERIFY(d.window.isMaximized());
  // A short wait lets the menu bar lay out after maximizing.
  QTest::qWait(50);
  QMenuBar* bar = d.window.menuBar();
  const QStringList captions{"Uncertain Rule &Base",
                             "Uncertain Model &Base",
                             "Exact Constraint &Base",
                             "Uncertain &Constraint Base",
                             "Uncertain Advice &Base",
                             "Graphics &Base",
                             "Sound &Base",
                             "&Knowledge Base Analysis",
                             "&Reports",
                             "&Askables",
                             "&Chaining",
                             "&Set-up",
                             "&Help",
                             "&About"};
  QStringList shown;
  for (QAction* menu : bar->actions()) {
    shown << menu->text();
    const QRect place = bar->actionGeometry(menu);
    // Each caption must lie wholly within the bar, none pushed off its end.
    QVERIFY2(!place.isEmpty() && bar->rect().contains(place), qPrintable(menu->text()));
  }
  QCOMPARE(shown, captions);
  // Qt shows this extension button when captions overflow; absent or hidden, every menu fits.
  auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  QVERIFY(overflow == nullptr || !overflow->isVisible());

  // Text in the pane makes the screenshot show the message window in use.
  d.port.pane_write("Rule base  RUCAR.AUB\nAugmented Uncertain Backward Chaining\n");
  QVERIFY(d.window.grab().save(QStringLiteral(QORM_ARTIFACTS "/task_window_1280x900.png")));
}

void TaskWindowTest::the_message_window_follows_each_resize() {
  Desktop d;
  QWidget* viewport = d.window.area().viewport();
  // The sizes shrink and grow, ending at the full screen size.
  for (const QSize size : {QSize(1000, 700), QSize(1200, 850), QSize(700, 500), QSize(1280, 900)}) {
    d.window.resize(size);
    // Resizing is asynchronous, so the test waits for the window's size.
    QTRY_COMPARE(d.window.size(), size);
    // The pane's parent must take the lower 40 % of the area after each resize.
    QTRY_COMPARE(d.window.pane()->parentWidget()->geometry(), pane_place(*viewport));
  }
}

void TaskWindowTest::restored_from_maximized_the_title_bar_stays_on_the_screen() {
  Desktop d;
  // availableGeometry leaves out the screen's panels, which a maximized frame must not cover.
  const QRect screen = d.window.screen()->availableGeometry();
  d.window.show_maximized();
  QTRY_VERIFY(d.window.isMaximized());
  QTRY_COMPARE(d.window.frameGeometry(), screen);
  d.window.showNormal();
  // A window manager's title bar, about two lines of text high, goes above the frame.
  const int title_bar = 2 * d.window.fontMetrics().height();
  // With a font 16 pixels high the title bar takes 32, so the frame must lie within the screen
  // minus its top 32 pixels.
  QTRY_VERIFY(screen.adjusted(0, title_bar, 0, 0).contains(d.window.frameGeometry()));
  // Restored, the window keeps more than half the screen's width and height.
  QVERIFY(d.window.width() > screen.width() / 2 && d.window.height() > screen.height() / 2);
}

void TaskWindowTest::every_sub_window_carries_the_program_icon() {
  Desktop d;
  // Two sub-windows are opened here; the count of three includes one the desktop already holds.
  d.port.open_intro("Welcome to ", "Rave_de.bmp");
  d.port.create_window({.title = "Askable conditions", .rect = {0, 0, 200, 100}},
                       [](ui::WindowId, const ui::WindowEvent&) { return false; });
  // Icons are compared as 32 pixel images, as QIcon objects cannot be compared directly.
  const QImage icon = ui::qt::program_icon().pixmap(32).toImage();
  const QList<QMdiSubWindow*> subs = d.window.area().subWindowList();
  QCOMPARE(subs.size(), 3);
  for (QMdiSubWindow* sub : subs)
    QVERIFY2(sub->windowIcon().pixmap(32).toImage() == icon, qPrintable(sub->windowTitle()));
  // The task window carries the same icon.
  QVERIFY(d.window.windowIcon().pixmap(32).toImage() == icon);
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::TaskWindowTest)
#include "task_window_test.moc"
