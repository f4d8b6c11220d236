// The desktop editor keeps every byte of its text: a carriage return that ends no line stays one
// (shown as a stand-in), every other byte of code page 1250 comes back as it went in, and a base
// saved from the editor without an edit, or with an edit elsewhere, keeps the bytes it had.
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <string>

#include "desktop.h"
#include "modals.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "ui/ids.h"
#include "ui/qt/editor_text.h"

namespace qorm::gui_test {
namespace {

const QChar kCrShown(ui::qt::kCarriageReturnShown);

// A window with one editor (id 1), as the base editor has it.
ui::WindowId editor_window(Desktop& d) {
  const ui::WindowId id =
      d.port.create_window({.title = "Editing", .rect = {0, 0, 400, 300}},
                           [](ui::WindowId, const ui::WindowEvent&) { return false; });
  d.port.add_control(id, {.id = 1, .kind = ui::ControlKind::Editor, .fills_client = true});
  return id;
}

// Every byte 0..255, each with `before` in front of it and `after` behind it.
QByteArray every_byte_between(const QByteArray& before, const QByteArray& after) {
  QByteArray text;
  for (int b = 0; b < 256; ++b) text += before + static_cast<char>(b) + after;
  return text;
}

// The editor's window in the base editor, opened on `file` from the rule base menu.
QWidget* open_in_editor(Desktop& d, const char* file) {
  Modals m({gui_test::file(QString::fromLatin1(file)), button(QStringLiteral("&No"))});
  d.window.action(ui::menu::kRuleBaseEditing)->trigger();
  if (!m.done()) return nullptr;
  QMdiSubWindow* frame = d.window.area().activeSubWindow();
  return frame != nullptr ? frame->widget() : nullptr;
}

// "Zapisz" from the editor's own menu, the note answered.
bool save(QWidget* window) {
  QString note;
  Modals m({[&](QWidget* w) {
    note = qobject_cast<QMessageBox*>(w)->text();
    click_text(w, QStringLiteral("OK"));
  }});
  window->findChild<QAction*>(QStringLiteral("10064"))->trigger();
  return m.done() && note.endsWith(QStringLiteral(" has been saved"));
}

}  // namespace

class EditorBytesTest : public QObject {
  Q_OBJECT

 private slots:
  void every_byte_comes_back_from_the_editor_data();
  void every_byte_comes_back_from_the_editor();
  void what_is_typed_in_the_editor_becomes_the_core_text();
  void a_base_saved_without_an_edit_keeps_its_bytes_data();
  void a_base_saved_without_an_edit_keeps_its_bytes();
  void a_typed_edit_elsewhere_keeps_a_lone_cr();
};

void EditorBytesTest::every_byte_comes_back_from_the_editor_data() {
  QTest::addColumn<QByteArray>("text_data");
  QTest::newRow("after CR") << every_byte_between("\r", "");
  QTest::newRow("before CR") << every_byte_between("", "\r");
  QTest::newRow("after CR LF") << every_byte_between("\r\n", "");
  QTest::newRow("before CR LF") << every_byte_between("", "\r\n");
  QTest::newRow("after LF") << every_byte_between("\n", "");
  QTest::newRow("before LF") << every_byte_between("", "\n");
  QTest::newRow("CR at the end") << every_byte_between("", "") + "\r";
  QTest::newRow("CR alone") << QByteArray("\r");
  QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb\n\r");
}

void EditorBytesTest::every_byte_comes_back_from_the_editor() {
  QFETCH(QByteArray, text_data);
  const std::string text = text_data.toStdString();
  Desktop d;
  const ui::WindowId id = editor_window(d);
  d.port.set_text(id, 1, text);
  const std::string back = d.port.text(id, 1);
  const std::size_t differs =
      std::mismatch(text.begin(), text.end(), back.begin(), back.end()).first - text.begin();
  QVERIFY2(back == text, qPrintable(QStringLiteral("first difference at byte %1 of %2, back %3")
                                        .arg(differs)
                                        .arg(text.size())
                                        .arg(back.size())));
  // What a user sees: one stand-in for each carriage return.
  auto* editor = d.window.findChild<QPlainTextEdit*>(QStringLiteral("1"));
  QCOMPARE(editor->toPlainText().count(kCrShown),
           static_cast<qsizetype>(std::count(text.begin(), text.end(), '\r')));
}

// A typed stand-in is a carriage return, both kinds of line break a line feed, and a character
// that code page 1250 lacks a "?".
void EditorBytesTest::what_is_typed_in_the_editor_becomes_the_core_text() {
  Desktop d;
  const ui::WindowId id = editor_window(d);
  d.port.set_text(id, 1, "ab");
  auto* editor = d.window.findChild<QPlainTextEdit*>(QStringLiteral("1"));
  editor->setFocus();
  QTest::keyClick(editor, Qt::Key_Right);
  for (const QChar typed : {kCrShown, QChar(0x4E2D)})
    QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(typed), Qt::NoModifier);
  QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);  // a line break inside the block
  QTest::keyClick(editor, Qt::Key_Return);
  QCOMPARE(d.port.text(id, 1), std::string("a\r?\n\nb"));
}

void EditorBytesTest::a_base_saved_without_an_edit_keeps_its_bytes_data() {
  QTest::addColumn<QByteArray>("file_data");
  QTest::newRow("CR LF lines, a lone CR in one")
      << QByteArray("rule(1,\"a\",[\"b\"],1,\"1\")\r\n% one\rtwo\xa0three\r\n% end\r\n");
  QTest::newRow("LF lines, a CR LF and lone CRs")
      << QByteArray("rule(1,\"a\",[\"b\"],1,\"1\")\n% one\r\n% two\rthree\n\r");
}

void EditorBytesTest::a_base_saved_without_an_edit_keeps_its_bytes() {
  QFETCH(QByteArray, file_data);
  const std::string bytes = file_data.toStdString();
  testing::TempDir dir;
  dir.write("RUcr.AUB", bytes);
  testing::InDirectory here(dir.path());
  Desktop d;
  QWidget* window = open_in_editor(d, "RUcr.AUB");
  QVERIFY(window != nullptr);
  QVERIFY(save(window));
  QCOMPARE(dir.read("RUcr.AUB"), bytes);
}

void EditorBytesTest::a_typed_edit_elsewhere_keeps_a_lone_cr() {
  const std::string bytes = "rule(1,\"a\",[\"b\"],1,\"1\")\r\n% one\rtwo\r\n";
  testing::TempDir dir;
  dir.write("RUcr.AUB", bytes);
  testing::InDirectory here(dir.path());
  Desktop d;
  QWidget* window = open_in_editor(d, "RUcr.AUB");
  QVERIFY(window != nullptr);
  auto* editor = window->findChild<QPlainTextEdit*>(QStringLiteral("1"));
  QCOMPARE(editor->document()->blockCount(), 3);
  QCOMPARE(editor->document()->findBlockByNumber(1).text(),
           QStringLiteral("% one") + kCrShown + QStringLiteral("two"));
  editor->setFocus();
  QTest::keyClicks(editor, "% kept");
  QTest::keyClick(editor, Qt::Key_Return);
  // The stand-in drawn as an arrow, for a look.
  window->grab().save(QStringLiteral(QORM_ARTIFACTS "/editor_carriage_return.png"));
  QVERIFY(save(window));
  QCOMPARE(dir.read("RUcr.AUB"), "% kept\r\n" + bytes);
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::EditorBytesTest)
#include "editor_bytes_test.moc"
