// The desktop program under Qt Test: the bundled rule base loaded from the main menu.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

#include <filesystem>

#include "desktop.h"
#include "modals.h"

namespace qorm::gui_test {

class LoadRuleBaseTest : public QObject {
  Q_OBJECT

 private slots:
  void the_menu_loads_the_bundled_rule_base();
};

void LoadRuleBaseTest::the_menu_loads_the_bundled_rule_base() {
  const std::filesystem::path before = std::filesystem::current_path();
  Desktop d;

  const QString rule_base =
      QString::fromStdString((std::filesystem::path(QORM_EXAMPLES) / "BASES" / "RUCAR.AUB").string());
  QString note;
  Modals m({[&](QWidget* w) {
              auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              QVERIFY(name != nullptr);
              name->setText(rule_base);
              QTest::keyClick(name, Qt::Key_Return);
            },
            [&](QWidget* w) {
              note = w->windowTitle();
              qobject_cast<QDialog*>(w)->accept();
            },
            // The external, internal and redundancy tests, declined.
            [](QWidget* w) { click_text(w, QStringLiteral("No")); },
            [](QWidget* w) { click_text(w, QStringLiteral("No")); },
            [](QWidget* w) { click_text(w, QStringLiteral("No")); }});
  QVERIFY(d.window.action(10067)->isEnabled());
  QVERIFY(!d.window.action(10080)->isEnabled());
  d.window.action(10067)->trigger();

  QVERIFY(m.done());
  QCOMPARE(note, QStringLiteral("Successful  loading of Rule Base"));
  QCOMPARE(d.window.windowTitle(), QStringLiteral("qorm_AU consults Knowledge Base CAR"));
  QVERIFY(d.window.pane()->toPlainText().contains(QStringLiteral("Rule base  RUCAR.AUB")));
  for (int id : {10068, 10070, 10071, 10072, 10151, 10152, 10080, 10096, 10106, 10116, 10128,
                 10139, 10170, 10171, 10166})
    QVERIFY2(d.window.action(id)->isEnabled(), qPrintable(QString::number(id)));
  QCOMPARE(QString::fromStdString(d.s.store.nazwa_re.first()->value), QStringLiteral("RUCAR.AUB"));
  QCOMPARE(d.s.store.rule.size(), std::size_t{13});
  std::filesystem::current_path(before);
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::LoadRuleBaseTest)
#include "load_rule_base_test.moc"
