// The advice viewers on the desktop: the advice file dialog and the advice text dialog nested in
// it, answered by clicking.
#include "dialogs/advice_viewers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "modals.h"
#include "shell/session.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "ui/advice_dialog_layout.h"
#include "ui/qt/layout_rect.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_port.h"

namespace qorm::gui_test {
namespace {

// An advice base "ADtoy.AUB" of the knowledge base "toy" naming a text that holds a letter of
// code page 1250, another text, and a file that is not there.
struct Desk {
  // The members are built in declaration order, so `dir` exists before `bases()` fills it while
  // `here` is being built. `here` is then made with the empty BASES folder, beside which the
  // advice texts lie under ADVICES/toy; the window and port come after, and the session last.
  Desk() : here(bases()), port(window), s(port) {
    s.store.nazwa_ra.add({"ADtoy.AUB"});
    s.store.wyroznik.add({"toy"});
    s.store.advice.add({1, "zrodlo.txt"});
    s.store.advice.add({2, "gone.txt"});
    // The list shows these names sorted, so row 0 is battery.txt, row 1 gone.txt and row 2
    // zrodlo.txt. gone.txt is never written to disk.
    s.store.advice.add({3, "battery.txt"});
    window.resize(1000, 700);
    window.show();
  }
  std::filesystem::path bases() {
    dir.write("ADVICES/toy/zrodlo.txt",
              "Check the fuel \x9f"
              "r\xf3"
              "d\xb3o.\nLine two.\n");
    dir.write("ADVICES/toy/battery.txt", "Charge the battery.\n");
    // Nothing is written into BASES, so it has to be created before it can be returned.
    std::filesystem::create_directories(dir.path() / "BASES");
    return dir.path() / "BASES";
  }

  testing::TempDir dir;
  testing::InDirectory here;
  ui::qt::MainWindow window;
  ui::qt::QtPort port;
  Session s;
};

// Gives the item texts in the combo box's own order, so a comparison also checks the sorting.
QStringList entries(QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// Picks entry `row` (-1: none) of the advice file dialog's list and presses "&OK" once the
// current step has returned, since "&OK" opens the next modal widget inside the dialog.
void pick(QWidget* dialog, int row) {
  auto* list = dialog->findChild<QComboBox*>(QStringLiteral("10048"));
  QVERIFY(list != nullptr);
  list->setCurrentIndex(row);
  // The timer has `dialog` as its context object, so the click is dropped if the dialog is
  // destroyed before the event loop runs it.
  QTimer::singleShot(0, dialog, [dialog] { click(dialog, "1"); });
}

}  // namespace

class AdviceViewersTest : public QObject {
  Q_OBJECT

 private slots:
  void the_picked_text_shows_under_its_heading_and_follows_the_dialog_size();
  void an_unreadable_file_is_explained_and_the_list_stays_open();
};

void AdviceViewersTest::the_picked_text_shows_under_its_heading_and_follows_the_dialog_size() {
  Desk d;
  QString title, base, heading, text;
  QStringList listed;
  int selected = 0;
  QRect expected, actual;
  // The first step answers the advice file dialog and the second answers the text dialog that its
  // "&OK" opens.
  Modals m({[&](QWidget* dialog) {
              title = dialog->windowTitle();
              base = dialog->findChild<QLineEdit*>(QStringLiteral("10029"))->text();
              auto* list = dialog->findChild<QComboBox*>(QStringLiteral("10048"));
              listed = entries(list);
              selected = list->currentIndex();
              // Row 2 is zrodlo.txt, the file with the code page 1250 letter.
              pick(dialog, 2);
            },
            [&](QWidget* dialog) {
              heading = dialog->findChild<QLineEdit*>(QStringLiteral("10026"))->text();
              auto* field = dialog->findChild<QPlainTextEdit*>(QStringLiteral("10027"));
              text = field->toPlainText();
              dialog->showMaximized();
              // Waits for the maximized size to reach the widgets, so that the layout below and
              // the field's geometry are both taken from the new size.
              QTest::qWait(50);
              // The text field must sit exactly where the shared layout puts it for the dialog's
              // current width and height.
              expected =
                  ui::qt::qrect(ui::advice_dialog_layout(dialog->width(), dialog->height()).text);
              actual = field->geometry();
              QPixmap shot = dialog->grab();
              shot.save(QStringLiteral(QORM_ARTIFACTS "/advice_text.png"));
              click(dialog, "1");
            }});
  dialogs::dlg_obejrzenie_pliku_tekstowego_rady_Create(d.s);
  QVERIFY(m.done());
  QCOMPARE(title, QStringLiteral("Advice file inspection"));
  QCOMPARE(base, QStringLiteral("ADtoy.AUB"));
  QCOMPARE(listed, (QStringList{"battery.txt", "gone.txt", "zrodlo.txt"}));
  // The list opens with no entry chosen.
  QCOMPARE(selected, -1);
  QCOMPARE(heading, QStringLiteral("Expert advice:"));
  QCOMPARE(text, QString::fromUtf8("Check the fuel źródło.\nLine two.\n"));
  QCOMPARE(actual, expected);
  // Once the viewers have closed, the session holds no advice data.
  QVERIFY(d.s.dialogs.dane_rada.empty());
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void AdviceViewersTest::an_unreadable_file_is_explained_and_the_list_stays_open() {
  Desk d;
  QString note;
  QWidget* first = nullptr;
  QWidget* again = nullptr;
  Modals m({[&](QWidget* dialog) {
              first = dialog;
              // Row 1 is gone.txt, which does not exist.
              pick(dialog, 1);
            },
            [&](QWidget* box) {
              note = qobject_cast<QMessageBox*>(box)->text();
              click_text(box, QStringLiteral("OK"));
            },
            [&](QWidget* dialog) {
              again = dialog;
              // OK with no entry chosen ends the dialog, because no further step is waiting.
              pick(dialog, -1);
            }});
  dialogs::dlg_obejrzenie_pliku_tekstowego_rady_Create(d.s);
  QVERIFY(m.done());
  // The message gives the path relative to BASES, with backslashes.
  QVERIFY(note.startsWith(
      QStringLiteral("The advice file ..\\ADVICES\\toy\\gone.txt can not be read")));
  // After the note, the same list dialog comes back rather than a new one.
  QCOMPARE(again, first);
  QVERIFY(d.s.dialogs.dane_rada.empty());
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::AdviceViewersTest)
#include "advice_viewers_test.moc"
