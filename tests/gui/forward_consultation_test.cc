// The desktop program under Qt Test: a forward consultation of the bundled rule base, from the
// main menu to the saved report.
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop.h"
#include "modals.h"
#include "ui/ids.h"

namespace qorm::gui_test {

class ForwardConsultationTest : public QObject {
  Q_OBJECT

 private slots:
  void the_menu_runs_a_forward_consultation_to_the_saved_report();
};

// Answers whatever the consultation opens, as a user who does not know the answers would: a
// file dialog gets the next name, a radio-button dialog its first choice, a CF dialog 0.5, a
// question its last button except the offer to save the report, a step dialog "&Continue".
class User {
 public:
  explicit User(std::vector<QString> files) : files_(std::move(files)) {}

  void answer(QWidget* w) {
    if (auto* name = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
      name->setText(files_.at(next_file_++));
      QTest::keyClick(name, Qt::Key_Return);
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      const QList<QAbstractButton*> buttons = box->buttons();
      const bool save_report = box->text() == QStringLiteral("Do you wish to save the report?");
      QTest::mouseClick(save_report ? buttons.front() : buttons.back(), Qt::LeftButton);
      return;
    }
    if (w->findChild<QRadioButton*>(QStringLiteral("10021")) != nullptr) click(w, "10021");
    if (auto* cf = w->findChild<QLineEdit*>(QStringLiteral("10004"))) {
      ++cf_answers_;
      cf->setText(QStringLiteral("0.5"));
    }
    if (w->findChild<QAbstractButton*>(QStringLiteral("1")) != nullptr) {
      click(w, "1");
      return;
    }
    qobject_cast<QDialog*>(w)->reject();
  }

  int cf_answers() const { return cf_answers_; }

 private:
  std::vector<QString> files_;
  std::size_t next_file_ = 0;
  int cf_answers_ = 0;
};

void ForwardConsultationTest::the_menu_runs_a_forward_consultation_to_the_saved_report() {
  const std::filesystem::path before = std::filesystem::current_path();
  QTemporaryDir temp;
  QVERIFY(temp.isValid());
  const QString report = temp.filePath(QStringLiteral("forward.rpt"));

  Desktop d;

  User user({QString::fromStdString(
                 (std::filesystem::path(QORM_EXAMPLES) / "BASES" / "RUCAR.AUB").string()),
             report});
  // More steps than the consultation opens modals; each step answers one.
  Modals m(std::vector<Modals::Step>(400, [&](QWidget* w) { user.answer(w); }));
  d.window.action(ui::menu::kRuleBaseLoading)->trigger();
  QVERIFY(d.window.action(ui::menu::kForwardChaining)->isEnabled());
  d.window.action(ui::menu::kForwardChaining)->trigger();

  QVERIFY(user.cf_answers() > 0);
  QVERIFY(d.window.pane()->toPlainText().contains(QStringLiteral("End of forward chaining")));
  std::ifstream saved(report.toStdString(), std::ios::binary);
  QVERIFY(saved.good());
  std::stringstream text;
  text << saved.rdbuf();
  QVERIFY(text.str().find("No possibilities of further chaining!") != std::string::npos);
  QVERIFY(text.str().find("This is all that may be inferred from the Knowledge Base CAR,") !=
          std::string::npos);
  std::filesystem::current_path(before);
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::ForwardConsultationTest)
#include "forward_consultation_test.moc"
