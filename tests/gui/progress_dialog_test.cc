// The progress dialog of a long test: nothing while the test is short, the dialog with where the
// test stands once it runs long, and its Cancel, which the next step reports and which stays where
// it first showed however the counts grow, and a screenshot; Esc cancels too, no other key does.
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <cstdint>

#include "ui/qt/main_window.h"
#include "ui/qt/qt_port.h"

namespace qorm::gui_test {

class ProgressDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void shown_only_once_the_test_runs_long_and_cancelled_by_its_button();
  void esc_cancels_and_no_other_key_does();
  void cancel_stays_where_it_first_showed_and_every_line_shows_whole();
};

void ProgressDialogTest::shown_only_once_the_test_runs_long_and_cancelled_by_its_button() {
  ui::qt::MainWindow window;
  ui::qt::QtPort port(window);
  window.show();
  port.progress_begin("The test for internal inconsistencies");
  QVERIFY(port.progress_step({"rule", 0, 10, 0}));
  QVERIFY(window.findChildren<QProgressDialog*>().isEmpty());

  QTest::qWait(600);
  QVERIFY(port.progress_step({"rule", 3, 10, 42}));
  const QList<QProgressDialog*> shown = window.findChildren<QProgressDialog*>();
  QCOMPARE(shown.size(), 1);
  QVERIFY(shown[0]->isVisible());
  QCOMPARE(shown[0]->windowTitle(), QStringLiteral("The test for internal inconsistencies"));
  QCOMPARE(shown[0]->labelText(), QStringLiteral("rule 4 of 10, 42 flattenings so far"));

  QTest::mouseClick(shown[0]->findChild<QPushButton*>(), Qt::LeftButton);
  QVERIFY(!port.progress_step({"rule", 4, 10, 50}));
  port.progress_end();
  QVERIFY(window.findChildren<QProgressDialog*>().isEmpty());
}

void ProgressDialogTest::esc_cancels_and_no_other_key_does() {
  ui::qt::MainWindow window;
  ui::qt::QtPort port(window);
  window.show();
  // A user pressing Return through the notes before a long test must not cancel the test.
  const struct {
    Qt::Key key;
    bool cancels;
  } cases[] = {{Qt::Key_Return, false},
               {Qt::Key_Enter, false},
               {Qt::Key_Space, false},
               {Qt::Key_Escape, true}};
  for (const auto& c : cases) {
    port.progress_begin("The test for redundancies");
    QTest::qWait(600);
    QVERIFY(port.progress_step({"rule", 1, 10, 0}));
    auto* shown = window.findChild<QProgressDialog*>();
    QVERIFY(shown != nullptr && shown->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(shown));
    // Through the window system, to whatever has the focus, as a key press arrives.
    QTest::keyClick(shown->windowHandle(), c.key);
    QTest::qWait(60);
    QCOMPARE(port.progress_step({"rule", 2, 10, 0}), !c.cancels);
    port.progress_end();
  }
}

void ProgressDialogTest::cancel_stays_where_it_first_showed_and_every_line_shows_whole() {
  ui::qt::MainWindow window;
  ui::qt::QtPort port(window);
  window.show();
  // A test starts before it knows its total, then counts up to the largest counts there are.
  const ui::ProgressStep steps[] = {
      {"model", 0, 0, 0},
      {"model", 3, 10, 42},
      {"model", 123455, 999999, 98765432101},
      {"model", SIZE_MAX - 1, SIZE_MAX, UINT64_MAX},
  };
  port.progress_begin("The test for inconsistencies of models");
  QTest::qWait(600);
  QRect first;
  for (const ui::ProgressStep& step : steps) {
    QVERIFY(port.progress_step(step));
    QTest::qWait(60);
    auto* shown = window.findChild<QProgressDialog*>();
    QVERIFY(shown != nullptr && shown->isVisible());
    const QRect cancel(shown->findChild<QPushButton*>()->mapToGlobal(QPoint()),
                       shown->findChild<QPushButton*>()->size());
    if (first.isNull()) first = cancel;
    QCOMPARE(cancel, first);
    const auto* label = shown->findChild<QLabel*>();
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
             qPrintable(label->text()));
  }
  QVERIFY(window.findChild<QProgressDialog*>()->grab().save(
      QStringLiteral(QORM_ARTIFACTS "/progress_dialog.png")));
  port.progress_end();
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::ProgressDialogTest)
#include "progress_dialog_test.moc"
