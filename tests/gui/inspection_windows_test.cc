// The inspection windows and the base editor on the desktop: opened from the menu, laid out by
// their layouts as the task window changes size, entries picked by clicking, a file edited and
// saved from the editor's own menu, and screenshots of the rule window and the editor.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <functional>
#include <vector>

#include "desktop.h"
#include "modals.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "ui/ids.h"
#include "ui/qt/layout_rect.h"
#include "windows/layouts.h"

namespace qorm::gui_test {
namespace {

// A step that closes a note with its OK button.
Modals::Step ok() { return button(QStringLiteral("OK")); }

QString example(const char* name) {
  // Bundled bases lie in the BASES folder under QORM_EXAMPLES.
  return QString::fromStdString((std::filesystem::path(QORM_EXAMPLES) / "BASES" / name).string());
}

// The document window opened last.
QWidget* last_window(Desktop& d) {
  // Creation order, walked backwards, finds the newest frame first.
  const QList<QMdiSubWindow*> frames = d.window.area().subWindowList(QMdiArea::CreationOrder);
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    QWidget* content = (*it)->widget();
    // Only visible frames whose content's name starts with "window" count, so a closed window
    // drops out and the helper gives null once the last one closes.
    if (content != nullptr && content->objectName().startsWith(QStringLiteral("window")) &&
        (*it)->isVisible())
      return content;
  }
  return nullptr;
}

// Every control of `window` stands where the layout puts it for the window's client area.
void compare_layout(QWidget* window, windows::Layout (*layout)(int, int)) {
  // The layout is asked for the window's current size; each placed control's id is its object
  // name.
  for (const windows::Placed& p : layout(window->width(), window->height())) {
    QWidget* control = window->findChild<QWidget*>(QString::number(p.id));
    QVERIFY2(control != nullptr, qPrintable(QString::number(p.id)));
    // A control missing or displaced by even one pixel fails the comparison.
    QCOMPARE(control->geometry(), ui::qt::qrect(p.rect));
  }
}

void click_entry(QComboBox* box, int row) {
  // The first click opens the popup list.
  QTest::mouseClick(box, Qt::LeftButton);
  QAbstractItemView* view = box->view();
  // The popup shows asynchronously, so the test waits for it.
  QTRY_VERIFY(view->isVisible());
  // A release that follows the popup's opening too soon is taken as the end of the opening click.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  // The wanted row's rectangle, in the view's coordinates.
  const QRect item = view->visualRect(view->model()->index(row, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
  // The popup closes once a row is chosen, so the combo box holds the new index before the caller
  // reads it.
  QTRY_VERIFY(!view->isVisible());
}

void click_row(QListWidget* list, int row) {
  const QRect item = list->visualItemRect(list->item(row));
  // Through the window, as the user clicks: a group box in front of the list would take it.
  QWidget* top = list->window();
  // The row's centre in the top-level window's coordinates.
  const QPoint at = list->viewport()->mapTo(top, item.center());
  // childAt gives the topmost widget at that point, as a real click would hit; a group box
  // covering the list would be hit instead and the row would not become current.
  QWidget* hit = top->childAt(at);
  QVERIFY(hit != nullptr);
  // The point is mapped back into the hit widget's coordinates for the click.
  QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(top, at));
}

// The bundled rule, model and both constraint bases, loaded from the menu.
struct Loaded {
  Loaded() {
    // The rule base comes first, since model base loading stays disabled until a rule base is
    // loaded; only it gets a full path, the later bases are named bare and found from the working
    // directory, which the destructor puts back.
    load(ui::menu::kRuleBaseLoading, example("RUCAR.AUB"), 1);
    load(ui::menu::kModelBaseLoading, QStringLiteral("MOCAR.AUB"), 3);
    load(ui::menu::kConstraintBaseLoading, QStringLiteral("ECCAR.AUB"), 3);
    load(ui::menu::kUncertainConstraintBaseLoading, QStringLiteral("UCCAR.AUB"), 3);
  }
  ~Loaded() { std::filesystem::current_path(before); }
  // The file, then `notes` notes; the rule base's three tests and the joint redundancy test of
  // a constraint base are declined.
  void load(int id, const QString& name, int notes) {
    // The file dialog is answered first, then each note with OK, then the declined tests.
    std::vector<Modals::Step> steps{file(name)};
    for (int i = 0; i < notes; ++i) steps.push_back(ok());
    if (id == ui::menu::kRuleBaseLoading)
      for (int test = 0; test < 3; ++test) steps.push_back(button(QStringLiteral("No")));
    if (id == ui::menu::kConstraintBaseLoading || id == ui::menu::kUncertainConstraintBaseLoading)
      steps.push_back(button(QStringLiteral("No")));
    // Modals must exist before the trigger, since its steps run inside the modal loops the trigger
    // opens.
    Modals m(steps);
    d.window.action(id)->trigger();
    // The file's name goes into the failure message.
    QVERIFY2(m.done(), qPrintable(name));
  }

  // before is set before d is built, and the destructor's body runs before d is destroyed.
  std::filesystem::path before = std::filesystem::current_path();
  Desktop d;
};

}  // namespace

class InspectionWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void each_record_window_opens_from_the_menu_and_follows_the_task_windows_size();
  void entries_are_picked_by_clicking_also_in_lists_inside_group_boxes();
  void the_text_window_shows_a_whole_base_read_only();
  void the_editor_edits_and_saves_a_file_from_its_own_menu();
  void a_long_file_fills_the_editor_piece_by_piece_and_saves_whole();
};

void InspectionWindowsTest::
    each_record_window_opens_from_the_menu_and_follows_the_task_windows_size() {
  Loaded l;
  // One case for each inspection command, with the title its frame shows and the layout its
  // controls must follow.
  const struct {
    int command;
    const char* title;
    windows::Layout (*layout)(int, int);
  } cases[] = {
      {ui::menu::kInspectingASingleRule, "Inspection of rules", windows::rule_window_layout},
      {ui::menu::kInspectingBasicModels, "Inspection of basic models",
       windows::basic_model_window_layout},
      {ui::menu::kInspectingExtendedModels, "Inspection of extended models",
       windows::extended_model_window_layout},
      {ui::menu::kInspectingLinearModels, "Inspection of linear models",
       windows::linear_model_window_layout},
      {ui::menu::kInspectingPolynomialModels, "Inspection of polynomial models",
       windows::polynomial_model_window_layout},
      {ui::menu::kInspectingASingleConstraint, "Inspection of constraints",
       windows::constraint_window_layout},
      {ui::menu::kInspectingASingleUncertainConstraint, "Inspection of constraints",
       windows::constraint_window_layout},
      {ui::menu::kAskableConditions, "Inspection of askables", windows::askables_window_layout},
  };
  for (const auto& c : cases) {
    // Each case starts at 1000 by 700, since the previous one shrank the task window.
    l.d.window.resize(1000, 700);
    l.d.window.action(c.command)->trigger();
    QWidget* window = last_window(l.d);
    QVERIFY2(window != nullptr, c.title);
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QCOMPARE(frame->windowTitle(), QString::fromLatin1(c.title));
    // Each window opens maximized; the state is reached asynchronously.
    QTRY_VERIFY(frame->isMaximized());
    // A maximized window fills the viewport of the task window's area.
    QCOMPARE(window->size(), l.d.window.area().viewport()->size());
    compare_layout(window, c.layout);
    // At a smaller size the window shrinks with the area and its controls move to the layout for
    // the new size.
    l.d.window.resize(760, 520);
    QTRY_COMPARE(window->size(), l.d.window.area().viewport()->size());
    compare_layout(window, c.layout);
    // Restoring the window maximizes it again.
    frame->showNormal();
    // Maximizing again happens asynchronously, so the test waits.
    QTRY_VERIFY(frame->isMaximized());
    compare_layout(window, c.layout);
    // The button with id "1" closes the window.
    click(window, "1");
    // Each window is closed before the next case, so last_window finds the new one.
    QTRY_VERIFY(last_window(l.d) == nullptr);
  }
  // The message pane survives all eight windows.
  QVERIFY(l.d.window.pane() != nullptr);
}

void InspectionWindowsTest::entries_are_picked_by_clicking_also_in_lists_inside_group_boxes() {
  Loaded l;
  l.d.window.action(ui::menu::kInspectingASingleRule)->trigger();
  QWidget* rules = last_window(l.d);
  // The rule number combo box starts with nothing chosen and one entry per rule loaded.
  auto* numbers = rules->findChild<QComboBox*>(QStringLiteral("10183"));
  QCOMPARE(numbers->currentIndex(), -1);
  QCOMPARE(numbers->count(), 13);
  // Entry 7 shows the rule whose conclusion is fuel_starved, with two conditions.
  click_entry(numbers, 7);
  QCOMPARE(rules->findChild<QLineEdit*>(QStringLiteral("10255"))->text(),
           QStringLiteral("fuel_starved"));
  auto* conditions = rules->findChild<QListWidget*>(QStringLiteral("10256"));
  QCOMPARE(conditions->count(), 2);
  // The conditions list lies inside a group box, so click_row clicks through the window.
  click_row(conditions, 1);
  QCOMPARE(conditions->currentRow(), 1);
  // The frame, title included, is saved as a screenshot.
  rules->parentWidget()->grab().save(QStringLiteral(QORM_ARTIFACTS "/rule_window.png"));
  click_entry(numbers, 0);
  // Entry 0 shows a rule with at least three conditions, the third lights_dim.
  QCOMPARE(conditions->item(2)->text(), QStringLiteral("lights_dim"));

  l.d.window.action(ui::menu::kInspectingExtendedModels)->trigger();
  QWidget* extended = last_window(l.d);
  click_entry(extended->findChild<QComboBox*>(QStringLiteral("10183")), 0);
  auto* arguments = extended->findChild<QListWidget*>(QStringLiteral("10234"));
  // The first extended model has three arguments.
  QCOMPARE(arguments->count(), 3);
  click_row(arguments, 2);
  QCOMPARE(arguments->currentRow(), 2);

  l.d.window.action(ui::menu::kAskableConditions)->trigger();
  QWidget* askables = last_window(l.d);
  auto* names = askables->findChild<QListWidget*>(QStringLiteral("10184"));
  QVERIFY(names->count() > 3);
  for (int row = 1; row < names->count(); ++row)
    QVERIFY(QString::compare(names->item(row - 1)->text(), names->item(row)->text()) <= 0);
  click_row(names, 3);
  QCOMPARE(names->currentRow(), 3);
}

void InspectionWindowsTest::the_text_window_shows_a_whole_base_read_only() {
  Loaded l;
  // The command asks one question, answered Yes.
  Modals m({button(QStringLiteral("&Yes"))});
  l.d.window.action(ui::menu::kInspectingAllConstraints)->trigger();
  QVERIFY(m.done());
  // The task window's title, followed by that of the maximized window.
  QVERIFY(l.d.window.windowTitle().startsWith(
      QStringLiteral("Inspection of Exact Constraint Base: ECCAR.AUB")));
  QWidget* window = last_window(l.d);
  auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("1"));
  QVERIFY(text->isReadOnly());
  QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QVERIFY(text->toPlainText().startsWith(QStringLiteral("rem_constraint(")));
  // The text fills the whole window.
  QCOMPARE(text->geometry(), window->rect());
  // Closing the frame, not a button, ends the window.
  qobject_cast<QMdiSubWindow*>(window->parentWidget())->close();
  QTRY_VERIFY(last_window(l.d) == nullptr);
  // With no window maximized the task window's title is the program's name alone.
  QCOMPARE(l.d.window.windowTitle(), QStringLiteral("qorm_AU"));
}

void InspectionWindowsTest::the_editor_edits_and_saves_a_file_from_its_own_menu() {
  testing::TempDir dir;
  // The file on disk ends its line with CR LF.
  dir.write("RUtoy.AUB", "rule(1,\"a\",[\"b\"],1,\"1\")\r\n");
  // The temporary folder becomes the working directory, so the bare file name resolves; here is
  // destroyed before dir, restoring the directory before the folder goes.
  testing::InDirectory here(dir.path());
  Desktop d;
  // The first top-level menu, used to check that the editor's menu takes its place.
  QAction* rule_base_menu = d.window.menuBar()->actions().front();
  {
    // The file, then No to the question the command asks.
    Modals m({file(QStringLiteral("RUtoy.AUB")), button(QStringLiteral("&No"))});
    d.window.action(ui::menu::kRuleBaseEditing)->trigger();
    QVERIFY(m.done());
  }
  QWidget* window = last_window(d);
  QVERIFY(window != nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  // Unlike the inspection windows, the editor opens unmaximized.
  QCOMPARE(frame->windowTitle(), QStringLiteral("Editing the file: RUtoy.AUB"));
  QVERIFY(!frame->isMaximized());
  auto* editor = window->findChild<QPlainTextEdit*>(QStringLiteral("1"));
  // The CR is dropped in the editor, which holds LF line ends only.
  QCOMPARE(editor->toPlainText(), QStringLiteral("rule(1,\"a\",[\"b\"],1,\"1\")\n"));
  QCOMPARE(editor->textCursor().position(), 0);
  QCOMPARE(editor->lineWrapMode(), QPlainTextEdit::NoWrap);

  // The editor's menu stands in the menu bar while it is active.
  QAction* save = nullptr;
  QAction* undo = nullptr;
  for (QAction* a : d.window.menuBar()->findChildren<QAction*>()) {
    if (a->objectName() == QStringLiteral("10064")) save = a;
  }
  for (QAction* a : window->findChildren<QAction*>()) {
    if (a->objectName() == QStringLiteral("10064")) save = a;
    if (a->objectName() == QStringLiteral("10057")) undo = a;
  }
  QVERIFY(save != nullptr && undo != nullptr);
  // While the editor is active its menu shows and the rule base menu is hidden.
  QTRY_VERIFY(save->isVisible());
  QVERIFY(!rule_base_menu->isVisible());

  editor->setFocus();
  QTest::keyClicks(editor, "x");
  // The first undo removes the x; the second leaves the text as loaded, so loading the file is not
  // an undoable step.
  undo->trigger();
  QCOMPARE(editor->toPlainText(), QStringLiteral("rule(1,\"a\",[\"b\"],1,\"1\")\n"));
  undo->trigger();
  QCOMPARE(editor->toPlainText(), QStringLiteral("rule(1,\"a\",[\"b\"],1,\"1\")\n"));
  // The cursor is still at position 0, so the new line goes before the rule.
  QTest::keyClicks(editor, "% kept");
  QTest::keyClick(editor, Qt::Key_Return);
  frame->grab().save(QStringLiteral(QORM_ARTIFACTS "/editor_window.png"));

  QString note;
  Modals m({[&](QWidget* w) {
    note = qobject_cast<QMessageBox*>(w)->text();
    click_text(w, QStringLiteral("OK"));
  }});
  // Saving shows one note, read and closed by the step above.
  save->trigger();
  QVERIFY(m.done());
  QCOMPARE(note, QStringLiteral("File RUtoy.AUB has been saved"));
  // Every line, the typed one too, is written back with CR LF.
  QCOMPARE(QString::fromStdString(dir.read("RUtoy.AUB")),
           QStringLiteral("% kept\r\nrule(1,\"a\",[\"b\"],1,\"1\")\r\n"));
  // Saving closes the editor window, and the rule base menu returns.
  QTRY_VERIFY(last_window(d) == nullptr);
  QTRY_VERIFY(rule_base_menu->isVisible());
  // The store's dla_zapisu is left empty after the save.
  QVERIFY(d.s.windows.dla_zapisu.empty());
}

void InspectionWindowsTest::a_long_file_fills_the_editor_piece_by_piece_and_saves_whole() {
  testing::TempDir dir;
  std::string lines;
  // At least 3 MiB, 3145728 bytes, of numbered rule lines with CR LF ends, so the editor fills in
  // pieces.
  for (int n = 1; lines.size() < (3u << 20); ++n)
    lines += "rule(" + std::to_string(n) + ",\"c\",[\"a\",\"b\"],1,\"0.9\")\r\n";
  dir.write("RUlong.AUB", lines);
  testing::InDirectory here(dir.path());
  Desktop d;
  const auto open = [&] {
    Modals m({file(QStringLiteral("RUlong.AUB")), button(QStringLiteral("&No"))});
    d.window.action(ui::menu::kRuleBaseEditing)->trigger();
    QVERIFY(m.done());
  };
  std::string expected = lines;
  // The editor holds LF only, so the expected text drops every CR.
  std::erase(expected, '\r');

  open();
  auto* editor = last_window(d)->findChild<QPlainTextEdit*>(QStringLiteral("1"));
  // While filling, the editor is read-only and holds less than the whole text.
  QVERIFY(editor->isReadOnly());
  QVERIFY(editor->toPlainText().size() < static_cast<qsizetype>(expected.size()));
  // Filling ends asynchronously; then the editor becomes writable.
  QTRY_VERIFY(!editor->isReadOnly());
  QCOMPARE(editor->toPlainText().toStdString(), expected);
  QCOMPARE(editor->textCursor().position(), 0);
  // Filling leaves nothing to undo.
  QVERIFY(!editor->document()->isUndoAvailable());
  {
    // The question's button reads "&NO"; click_text compares exactly after dropping the mark, so
    // the case matters.
    Modals m({button(QStringLiteral("&NO"))});  // "Do you wish to save the base ?"
    // The editor's parent is the window's content, whose parent is the frame.
    qobject_cast<QMdiSubWindow*>(editor->parentWidget()->parentWidget())->close();
    QVERIFY(m.done());
    QTRY_VERIFY(last_window(d) == nullptr);
  }

  // Saved before the editor has the whole text: the whole text is written.
  open();
  // Reopened, the editor is still filling when the save comes.
  QVERIFY(last_window(d)->findChild<QPlainTextEdit*>(QStringLiteral("1"))->isReadOnly());
  Modals m({ok()});
  last_window(d)->findChild<QAction*>(QStringLiteral("10064"))->trigger();
  QVERIFY(m.done());
  // The file equals the original byte for byte, CRs included, so the save writes the whole file
  // rather than the part the editor holds.
  QCOMPARE(dir.read("RUlong.AUB"), lines);
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::InspectionWindowsTest)
#include "inspection_windows_test.moc"
