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
#include "ui/ids.h"

namespace qorm::gui_test {

class LoadRuleBaseTest : public QObject {
  Q_OBJECT

 private slots:
  void the_menu_loads_the_bundled_rule_base();
};

void LoadRuleBaseTest::the_menu_loads_the_bundled_rule_base() {
  // Loading changes the working directory, which is put back at the end.
  const std::filesystem::path before = std::filesystem::current_path();
  Desktop d;

  // The bundled rule base, named by full path.
  const QString rule_base = QString::fromStdString(
      (std::filesystem::path(QORM_EXAMPLES) / "BASES" / "RUCAR.AUB").string());
  QString note;
  Modals m({[&](QWidget* w) {
              // The file dialog's name field; Return accepts the name typed into it.
              auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
              QVERIFY(name != nullptr);
              name->setText(rule_base);
              QTest::keyClick(name, Qt::Key_Return);
            },
            [&](QWidget* w) {
              // The note's title reports the load.
              note = w->windowTitle();
              qobject_cast<QDialog*>(w)->accept();
            },
            // The external, internal and redundancy tests, declined.
            [](QWidget* w) { click_text(w, QStringLiteral("No")); },
            [](QWidget* w) { click_text(w, QStringLiteral("No")); },
            [](QWidget* w) { click_text(w, QStringLiteral("No")); }});
  // Before any load only the rule base can be loaded; model base loading is disabled.
  QVERIFY(d.window.action(ui::menu::kRuleBaseLoading)->isEnabled());
  QVERIFY(!d.window.action(ui::menu::kModelBaseLoading)->isEnabled());
  d.window.action(ui::menu::kRuleBaseLoading)->trigger();

  QVERIFY(m.done());
  QCOMPARE(note, QStringLiteral("Successful  loading of Rule Base"));
  // The title names the knowledge base CAR, taken from the loaded file.
  QCOMPARE(d.window.windowTitle(), QStringLiteral("qorm_AU consults Knowledge Base CAR"));
  QVERIFY(d.window.pane()->toPlainText().contains(QStringLiteral("Rule base  RUCAR.AUB")));
  // After the load every one of these items is enabled.
  for (int id :
       {ui::menu::kImportingAskableData, ui::menu::kInspectingASingleRule,
        ui::menu::kInspectingAllRules, ui::menu::kAskableConditions,
        ui::menu::kFlatteningAChosenRule, ui::menu::kFlatteningAllRules,
        ui::menu::kModelBaseLoading, ui::menu::kConstraintBaseLoading,
        ui::menu::kUncertainConstraintBaseLoading, ui::menu::kAdviceBaseLoading,
        ui::menu::kGraphicsBaseLoading, ui::menu::kSoundBaseLoading, ui::menu::kForwardChaining,
        ui::menu::kBackwardChaining, ui::menu::kAskablesFileCreating})
    QVERIFY2(d.window.action(id)->isEnabled(), qPrintable(QString::number(id)));
  // The store keeps the file name without its folder.
  QCOMPARE(QString::fromStdString(d.s.store.nazwa_re.first()->value), QStringLiteral("RUCAR.AUB"));
  // The bundled rule base holds 13 rules.
  QCOMPARE(d.s.store.rule.size(), std::size_t{13});
  std::filesystem::current_path(before);
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::LoadRuleBaseTest)
#include "load_rule_base_test.moc"
