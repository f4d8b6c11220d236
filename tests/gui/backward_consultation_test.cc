// The desktop program under Qt Test: a backward consultation of the bundled knowledge base, from
// the main menu to the saved report.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop.h"
#include "modals.h"
#include "testing/temp_dir.h"
#include "ui/ids.h"

namespace qorm::gui_test {

class BackwardConsultationTest : public QObject {
  Q_OBJECT

 private slots:
  void a_consultation_runs_from_the_menu_to_the_saved_report();
};

namespace {

// The user of the consultation: the immobiliser is suspected, every condition is certain, the
// summary is not saved and the report is saved as `report`. Records what each modal showed.
struct User {
  // `type_file` gives this path to a file dialog whose title starts with "Load", and `report` to
  // any other file dialog.
  std::filesystem::path rule_base;
  std::filesystem::path report;
  QStringList seen;

  static void type_file(QWidget* w, const std::filesystem::path& path) {
    auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    name->setText(QString::fromStdString(path.string()));
    // Return in the name field accepts the dialog with the typed path.
    QTest::keyClick(name, Qt::Key_Return);
  }

  // The order of the checks matters. Message boxes with several buttons are handled before the
  // generic branch that clicks button "1", and any widget that matches no branch is accepted as a
  // dialog.
  void answer(QWidget* w) {
    const QString title = w->windowTitle();
    auto* heading = w->findChild<QLineEdit*>(QStringLiteral("10027"));
    // Step dialogs are recorded as "title: heading", which is why several expected entries carry a
    // heading after the colon.
    seen << (heading != nullptr ? title + ": " + heading->text() : title);
    if (w->objectName() == QStringLiteral("file_dialog")) {
      type_file(w, title.startsWith(QStringLiteral("Load")) ? rule_base : report);
    } else if (title == QStringLiteral("Narrow-sense hypotheses")) {
      auto* list = w->findChild<QListWidget*>(QStringLiteral("10032"));
      QVERIFY(list != nullptr);
      const auto found = list->findItems(QStringLiteral("immobiliser_active"), Qt::MatchExactly);
      // Exactly one list entry may match, so a duplicated hypothesis fails the test.
      QCOMPARE(found.size(), 1);
      list->setCurrentItem(found.front());
      click(w, "1");
    } else if (title == QStringLiteral("Declare CF value")) {
      auto* value = w->findChild<QLineEdit*>(QStringLiteral("10004"));
      QVERIFY(value != nullptr);
      // A CF of 1 declares the condition certain.
      value->setText(QStringLiteral("1"));
      click(w, "1");
    } else if (title == QStringLiteral("Chaining summary")) {
      // Declines saving the summary.
      click_text(w, QStringLiteral("&NO"));
    } else if (title == QStringLiteral("Report of chaining/diagnosing")) {
      // Agrees to save the report, which brings the file dialog for its name.
      click_text(w, QStringLiteral("&Yes"));
    } else if (auto* box = qobject_cast<QMessageBox*>(w);
               box != nullptr && box->buttons().size() > 1) {
      // The labels of the summary, the advice, pictures and sounds: declined.
      for (QAbstractButton* button : box->buttons())
        if (button->text()
                .remove(QLatin1Char('&'))
                .compare(QStringLiteral("no"), Qt::CaseInsensitive) == 0)
          button->click();
    } else if (auto* step = w->findChild<QPushButton*>(QStringLiteral("1")); step != nullptr) {
      step->click();  // "&Continue" of the step dialogs, "&OK" of the choices
    } else {
      qobject_cast<QDialog*>(w)->accept();  // notes
    }
  }
};

// Reads the whole file in binary mode, so line ends arrive unchanged. A missing file gives an
// empty string.
std::string read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void BackwardConsultationTest::a_consultation_runs_from_the_menu_to_the_saved_report() {
  const std::filesystem::path before = std::filesystem::current_path();
  testing::TempDir dir;
  // The bundled bases are copied, so the report is written into the temporary folder and never
  // into the examples.
  std::filesystem::copy(QORM_EXAMPLES, dir.path(), std::filesystem::copy_options::recursive);
  // `seen` starts empty.
  User user{dir.path() / "BASES" / "RUCAR.AUB", dir.path() / "BASES" / "immobiliser.RPT", {}};

  Desktop d;
  {
    // The file, the note of the load, and the three tests of the rule base, declined.
    Modals m(std::vector<Modals::Step>(5, [&](QWidget* w) { user.answer(w); }));
    // Five modals are answered: the file dialog, the load note, and three offered rule-base tests,
    // which are declined.
    d.window.action(ui::menu::kRuleBaseLoading)->trigger();
    QVERIFY(m.done());
  }
  // Cleared so that only the consultation's modals are compared below.
  user.seen.clear();
  QVERIFY(d.window.action(ui::menu::kBackwardChaining)->isEnabled());
  // The 23 steps match the 23 entries of the expected sequence, one answer for each modal.
  Modals m(std::vector<Modals::Step>(23, [&](QWidget* w) { user.answer(w); }));
  d.window.action(ui::menu::kBackwardChaining)->trigger();
  QVERIFY(m.done());

  // Every modal in its order, step dialogs by their heading.
  QCOMPARE(user.seen,
           (QStringList{
               QStringLiteral("Abstract inspection"),
               QStringLiteral("Level of detail"),
               QStringLiteral("Generating labels"),
               QStringLiteral("Augmented Uncertain Backward Chaining"),
               QStringLiteral("Type of hypothesis"),
               QStringLiteral("Narrow-sense hypotheses: Choose a narrow-sense hypothesis!"),
               QStringLiteral("Attention!"),
               QStringLiteral("Chaining: The rule base contains following facts:"),
               QStringLiteral("Declaring CF value for condition "),
               QStringLiteral("Declare CF value"),
               QStringLiteral("Declaring CF value for condition "),
               QStringLiteral("Declare CF value"),
               QStringLiteral("Main hypothesis"),
               QStringLiteral("Chaining: Rule explanation"),
               QStringLiteral("Chaining: Overall certainty factor for cumulative rules "
                              "(for a single rule)"),
               QStringLiteral("Chaining: Result of backward chaining"),
               QStringLiteral("Attention!"),
               QStringLiteral("Chaining: Following facts have been determined:"),
               QStringLiteral("End of backward chaining"),
               QStringLiteral("Chaining summary"),
               QStringLiteral("Report of chaining/diagnosing"),
               QStringLiteral("Declare name of report (*.RPT"),
               QStringLiteral("Attention!"),
           }));
  const std::string report = read(user.report);
  // The report file holds the report text as one fact, its line ends written \n.
  QVERIFY2(report.rfind("tekst_raportu(\"Augmented Uncertain Backward Chaining for Rule Base "
                        "RUCAR.AUB\\n",
                        0) == 0,
           report.c_str());
  QVERIFY2(
      report.find("The narrow-sense hypothesis:   \\n  immobiliser_active\\n") != std::string::npos,
      report.c_str());
  // The suspected fact is listed with a certainty of 0.9, even though every condition was answered
  // with 1.
  QVERIFY2(report.find("\\n    immobiliser_active(0.9)\\n") != std::string::npos, report.c_str());
  QVERIFY2(report.find("End of backward chaining\\n") != std::string::npos, report.c_str());
  QVERIFY(d.window.pane()->toPlainText().contains(QStringLiteral("End of backward chaining")));
  // The session drops the chosen hypothesis once the run ends.
  QVERIFY(d.s.inference.hipoteza.empty());
  std::filesystem::current_path(before);
}

}  // namespace qorm::gui_test

// Creates the application object and runs each private slot as a test.
QTEST_MAIN(qorm::gui_test::BackwardConsultationTest)
#include "backward_consultation_test.moc"
