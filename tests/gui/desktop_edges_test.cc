// The desktop's rough edges, on a screen of 1280 by 900 pixels: the whole menu bar beside a
// maximized sub-window, the message window back at its place and the title naming only what is
// open when a maximized window of any kind closes,
// keyboard mnemonics and texts of questions, every character of a long note or question readable,
// Esc on the intro after a menu, the label prompt, and the file dialogs' folders and columns.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <filesystem>

#include "desktop.h"
#include "modals.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "ui/ids.h"
#include "ui/qt/mnemonics.h"
#include "ui/qt/text.h"

namespace qorm::gui_test {
namespace {

ui::WindowId open_document(Desktop& d, const char* title) {
  return d.port.create_window({.title = title, .rect = {0, 0, 300, 200}},
                              [](ui::WindowId, const ui::WindowEvent&) { return false; });
}

QMdiSubWindow* pane_frame(Desktop& d) {
  return qobject_cast<QMdiSubWindow*>(d.window.pane()->parentWidget());
}

// The frame of the document window that is open, if one is.
QMdiSubWindow* open_document_frame(Desktop& d) {
  for (QMdiSubWindow* frame : d.window.area().subWindowList())
    if (frame->isVisible() && frame->widget()->objectName().startsWith(QStringLiteral("window")))
      return frame;
  return nullptr;
}

// Answers what loading a base asks: the file `name`, a note's "OK", "No" to every test offered.
Modals::Step loading(const QString& name) {
  return [name](QWidget* w) {
    if (w->objectName() == QStringLiteral("file_dialog")) return file(name)(w);
    auto* box = qobject_cast<QMessageBox*>(w);
    QVERIFY(box != nullptr);
    click_text(w, box->buttons().size() > 1 ? QStringLiteral("No") : QStringLiteral("OK"));
  };
}

// Answers what a consultation asks as a user in a hurry: "No" to every question, a CF or a
// value of 1, the first choice of every list, no file.
void hurried(QWidget* w) {
  if (auto* box = qobject_cast<QMessageBox*>(w)) {
    for (QAbstractButton* b : box->buttons())
      if (b->text().remove(QLatin1Char('&')).compare(QStringLiteral("No"), Qt::CaseInsensitive) ==
          0)
        return b->click();
    return box->buttons().front()->click();
  }
  if (auto* chooser = qobject_cast<QFileDialog*>(w)) return chooser->reject();
  for (const char* value : {"10004", "10027"})
    if (auto* field = w->findChild<QLineEdit*>(QString::fromLatin1(value))) field->setText("1");
  click(w, "1");
}

// The bundled rule, model, exact constraint and graphics bases, loaded from the menu.
void load_example(Desktop& d) {
  const struct {
    int command;
    QString file;
  } loads[] = {
      {ui::menu::kRuleBaseLoading, QStringLiteral(QORM_EXAMPLES "/BASES/RUCAR.AUB")},
      {ui::menu::kModelBaseLoading, QStringLiteral("MOCAR.AUB")},
      {ui::menu::kConstraintBaseLoading, QStringLiteral("ECCAR.AUB")},
      {ui::menu::kGraphicsBaseLoading, QStringLiteral("GRCAR.AUB")},
  };
  for (const auto& load : loads) {
    Modals m(std::vector<Modals::Step>(8, loading(load.file)));
    d.window.action(load.command)->trigger();
  }
}

// Why not every character of the text `box` shows can be read, or "" when all can: the box lies
// inside the screen, and its label shows the whole text as it stands and is as wide and as high
// as it needs, or its scrolling view holds the whole text wrapped to its width.
QString unreadable(QMessageBox* box, const QString& text) {
  if (!box->screen()->availableGeometry().contains(box->frameGeometry()))
    return QStringLiteral("the box goes past the screen");
  auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  auto* view = box->findChild<QPlainTextEdit*>();
  if (view != nullptr && view->isVisible()) {
    if (label->isVisible()) return QStringLiteral("both the label and the view show");
    if (view->toPlainText().remove(QLatin1Char('\n')) != QString(text).remove(QLatin1Char('\n')))
      return QStringLiteral("the view holds another text");
    if (view->horizontalScrollBar()->maximum() > 0) return QStringLiteral("the view is cut");
    return {};
  }
  if (label->text() != text) return QStringLiteral("the label holds another text");
  if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text))
    return QStringLiteral("the label reads the text as markup");
  const QRect room = label->contentsRect();
  const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, text);
  if (needed.width() > room.width()) return QStringLiteral("the label is too narrow");
  if (needed.height() > room.height()) return QStringLiteral("the label is too low");
  return {};
}

}  // namespace

class DesktopEdgesTest : public QObject {
  Q_OBJECT

 private slots:
  // The file dialogs keep their view and columns in the user's settings from one run to the next
  // (Qt's own QtProject.conf): each run starts from none, so that what an earlier run saved,
  // by this program or by an older one, neither hides a fault nor makes one.
  void initTestCase() { qputenv("XDG_CONFIG_HOME", QByteArray(settings_.path().c_str())); }
  void every_menu_shows_beside_a_maximized_sub_window();
  void the_message_window_keeps_its_place_when_a_maximized_window_closes();
  void closing_a_maximized_window_of_any_kind_puts_the_message_window_back();
  void questions_answer_to_their_mnemonics_and_show_a_text();
  void mnemonics_go_to_letters_not_yet_taken();
  void every_character_of_a_long_note_or_question_can_be_read();
  void esc_closes_the_intro_after_a_menu_was_opened_and_closed();
  void the_label_prompt_stands_over_its_box();
  void file_dialogs_open_in_their_folder_with_whole_columns();
  void save_as_opens_in_the_folder_of_the_edited_file();

 private:
  testing::TempDir settings_;
};

void DesktopEdgesTest::every_menu_shows_beside_a_maximized_sub_window() {
  Desktop d;
  d.window.show_maximized();
  QTRY_VERIFY(d.window.isMaximized());
  d.port.maximize_window(open_document(d, "Inspection of rules"));
  QMenuBar* bar = d.window.menuBar();
  QTRY_VERIFY(bar->cornerWidget(Qt::TopRightCorner) != nullptr &&
              bar->cornerWidget(Qt::TopRightCorner)->isVisible());
  QTest::qWait(50);
  const QRect corner = bar->cornerWidget(Qt::TopRightCorner)->geometry();
  for (QAction* menu : bar->actions()) {
    const QRect place = bar->actionGeometry(menu);
    QVERIFY2(!place.isEmpty() && bar->rect().contains(place) && !place.intersects(corner),
             qPrintable(menu->text()));
  }
  auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  QVERIFY(overflow == nullptr || !overflow->isVisible());
  QVERIFY(d.window.grab().save(QStringLiteral(QORM_ARTIFACTS "/menu_bar_maximized_window.png")));
}

void DesktopEdgesTest::the_message_window_keeps_its_place_when_a_maximized_window_closes() {
  Desktop d;
  const QRect place = pane_frame(d)->geometry();
  const ui::WindowId picture = open_document(d, "Inspecting graphics file ");
  d.port.maximize_window(picture);
  QTRY_VERIFY(d.window.area().activeSubWindow() != pane_frame(d));
  d.port.destroy_window(picture);
  QTRY_COMPARE(d.window.area().activeSubWindow(), pane_frame(d));
  QVERIFY(!pane_frame(d)->isMaximized());
  QCOMPARE(pane_frame(d)->geometry(), place);
}

void DesktopEdgesTest::closing_a_maximized_window_of_any_kind_puts_the_message_window_back() {
  const testing::InDirectory back_here_after(std::filesystem::current_path());
  Desktop d;
  load_example(d);
  const QRect place = pane_frame(d)->geometry();
  const auto frame = [&] { return open_document_frame(d); };
  // Opens a window by its command, the steps answering what the command asks, and maximizes it.
  const auto open = [&](int command, std::vector<Modals::Step> steps) {
    Modals m(std::move(steps));
    d.window.action(command)->trigger();
    QTRY_VERIFY(m.done());
    QTRY_VERIFY(frame() != nullptr);
    frame()->showMaximized();
    QTRY_VERIFY(frame()->isMaximized());
  };
  const Modals::Step pick_a_picture = [](QWidget* w) {
    w->findChild<QComboBox*>(QStringLiteral("10042"))->setCurrentIndex(0);
    click(w, "10039");
  };
  const auto graphics = [&](const char* answer) {
    open(ui::menu::kGraphicsFileInspection, {pick_a_picture, button(QString::fromLatin1(answer))});
  };
  const auto close_button = [&] { click(frame()->widget(), "1"); };
  const auto close_frame = [&] { frame()->close(); };
  const struct {
    const char* kind;
    std::function<void()> open;
    std::function<void()> close;
    bool pane_maximized = false;  // by the user, before the window opened
  } cases[] = {
      {"picture, Yes to its question",
       [&] {
         Modals m({pick_a_picture, button(QStringLiteral("Yes"))});
         d.window.action(ui::menu::kGraphicsFileInspection)->trigger();
         QTRY_VERIFY(m.done());
       },
       [] {}},
      {"picture, by a double click", [&] { graphics("No"); },
       [&] { QTest::mouseDClick(frame()->widget(), Qt::LeftButton); }},
      {"picture, by its frame", [&] { graphics("No"); }, close_frame},
      {"linear models, by Close", [&] { open(ui::menu::kInspectingLinearModels, {}); },
       close_button},
      {"linear models, by its frame", [&] { open(ui::menu::kInspectingLinearModels, {}); },
       close_frame},
      {"linear models over rules, by Close",
       [&] {
         open(ui::menu::kInspectingASingleRule, {});
         d.window.action(ui::menu::kInspectingLinearModels)->trigger();
         QTRY_COMPARE(d.window.area().activeSubWindow()->windowTitle(),
                      QStringLiteral("Inspection of linear models"));
       },
       [&] {
         click(d.window.area().activeSubWindow()->widget(), "1");
         QTRY_VERIFY(frame() != nullptr &&
                     frame()->windowTitle() == QStringLiteral("Inspection of rules"));
         QTRY_VERIFY(d.window.windowTitle().endsWith(QStringLiteral(" - [Inspection of rules]")));
         QCOMPARE(d.window.windowTitle().count(QStringLiteral(" - [")), 1);
         QVERIFY(!pane_frame(d)->isMaximized());
         close_button();
       }},
      {"askables, by Close", [&] { open(ui::menu::kAskableConditions, {}); }, close_button},
      {"text, by its frame",
       [&] { open(ui::menu::kInspectingAllConstraints, {button(QStringLiteral("&Yes"))}); },
       close_frame},
      {"linear models over the maximized message window, by Close",
       [&] { open(ui::menu::kInspectingLinearModels, {}); }, close_button, true},
  };
  // Once the window has closed: the message window at its place, or maximized as the user left
  // it, and the title naming only the message window if that is maximized.
  const auto check = [&](const QString& kind, bool pane_maximized) {
    QTRY_VERIFY2(frame() == nullptr, qPrintable(kind));
    QTest::qWait(50);
    QVERIFY2(pane_frame(d)->isVisible() && pane_frame(d)->isMaximized() == pane_maximized,
             qPrintable(kind));
    const QString title = d.window.windowTitle();
    const QString named = pane_maximized ? QStringLiteral(" - [Messages]") : QString();
    QVERIFY2(
        title.count(QStringLiteral(" - [")) == (pane_maximized ? 1 : 0) && title.endsWith(named),
        qPrintable(kind + QStringLiteral(": ") + title));
    if (pane_maximized) pane_frame(d)->showNormal();
    QTRY_COMPARE(pane_frame(d)->geometry(), place);
  };
  for (const auto& c : cases) {
    if (c.pane_maximized) pane_frame(d)->showMaximized();
    c.open();
    c.close();
    check(QString::fromLatin1(c.kind), c.pane_maximized);
  }

  // A consultation after them names none of them.
  {
    Modals m(std::vector<Modals::Step>(300, hurried));
    d.window.action(ui::menu::kBackwardChaining)->trigger();
  }
  QVERIFY(d.window.pane()->toPlainText().contains(QStringLiteral("End of backward chaining")));
  QVERIFY2(!d.window.windowTitle().contains(QStringLiteral(" - [")),
           qPrintable(d.window.windowTitle()));

  // Last the editor, whose closing takes the rule base away.
  open(ui::menu::kRuleBaseEditing,
       {file(QStringLiteral("RUCAR.AUB")), button(QStringLiteral("&No"))});
  {
    Modals m({button(QStringLiteral("&NO"))});  // "Do you wish to save the base ?"
    close_frame();
    QVERIFY(m.done());
  }
  check(QStringLiteral("editor, by its frame"), false);
}

void DesktopEdgesTest::questions_answer_to_their_mnemonics_and_show_a_text() {
  Desktop d;
  QStringList captions;
  QString text;
  Modals m({[&](QWidget* w) {
              for (QAbstractButton* b : w->findChildren<QPushButton*>()) captions << b->text();
              QTest::keyClick(w, Qt::Key_N);
            },
            [&](QWidget* w) {
              text = static_cast<QMessageBox*>(w)->text();
              QTest::keyClick(w, Qt::Key_Y);
            }});
  QCOMPARE(d.port.ask("Choose", "Do you wish to  see the graphics?", {"Yes", "No"}), 2);
  captions.sort();
  QCOMPARE(captions, (QStringList{"&No", "&Yes"}));
  QCOMPARE(d.port.ask("Next label?", "", {"&YES", "&NO"}), 1);
  QCOMPARE(text, QStringLiteral("Next label?"));
  QVERIFY(m.done());
}

void DesktopEdgesTest::mnemonics_go_to_letters_not_yet_taken() {
  const struct {
    QStringList captions;
    QStringList marked;
  } cases[] = {
      {{"Yes", "No"}, {"&Yes", "&No"}},
      {{"&YES", "&NO"}, {"&YES", "&NO"}},
      {{"Yes", "&Yes too", "Cancel"}, {"Y&es", "&Yes too", "&Cancel"}},
      {{"OK", "Ok"}, {"&OK", "O&k"}},
      {{"a", "A"}, {"&a", "A"}},
  };
  for (const auto& c : cases) QCOMPARE(ui::qt::with_mnemonics(c.captions), c.marked);
}

void DesktopEdgesTest::every_character_of_a_long_note_or_question_can_be_read() {
  // What the notes of "Diagnosing rule redundancies" and the questions of "Flattening a chosen
  // rule" show of a rule flattened into many conditions: one line without a blank.
  QString conditions = QStringLiteral("[");
  for (int i = 0; i < 150; ++i) conditions += QStringLiteral("\"condition_%1\",").arg(i);
  conditions.back() = QLatin1Char(']');
  QString path = QStringLiteral("/home");
  while (path.size() < 4000) path += QStringLiteral("/folder_%1").arg(path.size());
  QString many_lines;
  for (int i = 0; i < 200; ++i) many_lines += QStringLiteral("line %1\n").arg(i);
  const struct {
    const char* kind;
    QString text;
    bool question = false;
    bool as_before = false;  // shown in the label, as every note of ordinary text is
    const char* screenshot = nullptr;
    bool whole_in_view = false;  // shown in the view with nothing to scroll
  } cases[] = {
      {"a word", QStringLiteral("Done."), false, true},
      {"two lines",
       QStringLiteral("Redundancies of type RAU1\nare detected by flattening rules and "
                      "comparing their list of conditions."),
       false, true, "note.png"},
      {"lines that wrap at blanks",
       QString(40, QLatin1Char('x')).append(QStringLiteral(" y")).repeated(30), false, true},
      {"a text that looks like markup", QStringLiteral("<b>bold</b> &amp; <i>x</i>"), false, true},
      {"a flattened rule in a note",
       QStringLiteral("The result of flattening rule 12 is:\n\nrule_flattened(12, c, ") +
           conditions + QStringLiteral(")\n\nFlattening has been done using rules: 3, 5, "),
       false, false, "note_long_line.png"},
      {"a flattened rule in a question",
       QStringLiteral("12. c ") + conditions +
           QStringLiteral(" [3,5]\n\nDo you wish to see the next flattened rule?"),
       true, false, "question_long_line.png"},
      {"a long path", path},
      {"words longer than a line, with blanks between",
       QStringLiteral("Cannot read ") + QString(130, QLatin1Char('m')) +
           QStringLiteral(" now, try ") + QString(130, QLatin1Char('n')) +
           QStringLiteral(" again."),
       false, false, nullptr, true},
      {"more lines than the screen has room for", many_lines},
      {"a line of a megabyte", QString(1 << 20, QLatin1Char('x'))},
  };
  Desktop d;
  QStringList unread;
  for (const auto& c : cases) {
    QString why = QStringLiteral("not shown");
    Modals m({[&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      why = unreadable(box, c.text);
      auto* view = box->findChild<QPlainTextEdit*>();
      if (c.as_before && why.isEmpty() && view != nullptr) why = QStringLiteral("not as before");
      if (c.whole_in_view && why.isEmpty() &&
          (view == nullptr || view->verticalScrollBar()->maximum() > 0))
        why = QStringLiteral("not in the view whole, without scrolling");
      if (c.screenshot != nullptr)
        w->grab().save(QStringLiteral(QORM_ARTIFACTS "/") + QString::fromLatin1(c.screenshot));
      // Return still presses the default button, wherever the focus is.
      QTest::keyClick(view != nullptr ? static_cast<QWidget*>(view) : box, Qt::Key_Return);
      if (box->isVisible()) {
        why += QStringLiteral("; Return left it open");
        box->buttons().front()->click();
      }
    }});
    if (c.question)
      QCOMPARE(d.port.ask("Flattened rule", ui::qt::from_qt(c.text), {"Yes", "No"}), 1);
    else
      d.port.note("Diagnosing rule redundancies", ui::qt::from_qt(c.text));
    QVERIFY(m.done());
    if (!why.isEmpty()) unread << QString::fromLatin1(c.kind) + QStringLiteral(": ") + why;
  }
  QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QStringLiteral("\n"))));
}

void DesktopEdgesTest::esc_closes_the_intro_after_a_menu_was_opened_and_closed() {
  // Where the focus is once the menu has closed: the offscreen platform hands it back to the
  // intro, or leaves it in the menu bar after Esc closed the menu; a desktop's window manager
  // may leave it anywhere in the task window, such as the area of the sub-windows.
  enum class After { ClickOnTheTitle, EscInTheMenu, FocusInTheArea };
  for (After after : {After::ClickOnTheTitle, After::EscInTheMenu, After::FocusInTheArea}) {
    ui::qt::MainWindow window;
    ui::qt::QtPort port(window);
    Session s(port);
    shell::TaskWindow task(s);
    window.set_events(&task);
    task.start();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMenuBar* bar = window.menuBar();
    QAction* first = bar->actions().front();
    const QPoint title = bar->actionGeometry(first).center();
    QTest::mouseClick(bar, Qt::LeftButton, {}, title);
    QTRY_VERIFY(first->menu()->isVisible());
    if (after == After::EscInTheMenu)
      QTest::keyClick(first->menu(), Qt::Key_Escape);
    else
      QTest::mouseClick(bar, Qt::LeftButton, {}, title);
    QTRY_VERIFY(!first->menu()->isVisible());
    if (after == After::FocusInTheArea) {
      window.area().setFocus();
      QCOMPARE(QApplication::focusWidget(), &window.area());
    }
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("intro")) != nullptr);
    // One Esc, as a key press arrives: at the focus widget, through the window's shortcuts; after
    // Esc closed the menu, it also leaves the menu bar.
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY2(window.findChild<QWidget*>(QStringLiteral("intro")) == nullptr,
                 qPrintable(QString::number(static_cast<int>(after))));
    QVERIFY(port.pane_exists());
    QVERIFY(bar->activeAction() == nullptr);
  }
}

void DesktopEdgesTest::the_label_prompt_stands_over_its_box() {
  Desktop d;
  Modals m({[](QWidget* w) {
    auto* label = w->findChild<QLabel*>(QStringLiteral("10030"));
    auto* value = w->findChild<QLineEdit*>(QStringLiteral("10027"));
    QVERIFY(label->isVisible() && value->isVisible());
    QVERIFY(!w->findChild<QLineEdit*>(QStringLiteral("10029"))->isVisible());
    QCOMPARE(label->buddy(), value);
    QVERIFY(label->geometry().bottom() < value->geometry().top());
    QTest::keyClicks(value, QStringLiteral("first visit"));
    click(w, "1");
  }});
  const ui::Answer<std::string> typed =
      d.port.entry_dialog({0, "Generating labels", "", "", "Write label:", "", false});
  QVERIFY(m.done());
  QCOMPARE(typed.closed, ui::Closed::Ok);
  QCOMPARE(typed.value, std::string("first visit"));
}

void DesktopEdgesTest::file_dialogs_open_in_their_folder_with_whole_columns() {
  Desktop d;
  testing::InDirectory bases(std::filesystem::path(QORM_EXAMPLES) / "BASES");
  // First with no settings, then with narrow columns that a file dialog saved before.
  for (bool narrow_saved : {false, true}) {
    if (narrow_saved) {
      QFileDialog before(nullptr);
      before.setOption(QFileDialog::DontUseNativeDialog);
      before.setViewMode(QFileDialog::Detail);
      QHeaderView* header = before.findChild<QTreeView*>(QStringLiteral("treeView"))->header();
      for (int column = 1; column < header->count(); ++column) {
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        header->resizeSection(column, 20);
      }
    }
    QString folder;
    bool whole = false;
    Modals m({[&](QWidget* w) {
      auto* chooser = static_cast<QFileDialog*>(w);
      folder = chooser->directory().dirName();
      auto* view = w->findChild<QTreeView*>(QStringLiteral("treeView"));
      QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) > 0);
      QTest::qWait(50);
      whole = true;
      const QModelIndex root = view->rootIndex();
      for (int column = 1; column < view->header()->count(); ++column) {
        if (view->header()->isSectionHidden(column)) continue;
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
          const QString text = view->model()->index(row, column, root).data().toString();
          whole = whole &&
                  view->header()->sectionSize(column) > view->fontMetrics().horizontalAdvance(text);
        }
      }
      chooser->reject();
    }});
    d.port.file_open({"*.abs",
                      {"Abstract Files (*.abs)", "*.abs"},
                      "Pick Abstract File for Inspection",
                      "..\\ABSTRACTS\\"});
    QVERIFY(m.done());
    QCOMPARE(folder, QStringLiteral("ABSTRACTS"));
    QVERIFY2(whole, narrow_saved ? "narrow columns saved before" : "no settings");
  }
}

void DesktopEdgesTest::save_as_opens_in_the_folder_of_the_edited_file() {
  testing::TempDir dir;
  const std::filesystem::path edited = dir.write("bases/RUtoy.AUB", "fact(\"a\",\"1\")\r\n");
  Desktop d;
  QVERIFY(!std::filesystem::equivalent(std::filesystem::current_path(), edited.parent_path()));
  {
    Modals m({file(QString::fromStdString(edited.string())), button(QStringLiteral("&No"))});
    d.window.action(ui::menu::kRuleBaseEditing)->trigger();
    QVERIFY(m.done());
  }
  QString folder;
  Modals m({[&](QWidget* w) {
    auto* chooser = qobject_cast<QFileDialog*>(w);
    QVERIFY(chooser != nullptr);
    folder = chooser->directory().absolutePath();
    chooser->reject();
  }});
  QAction* save_as = d.window.area().activeSubWindow()->widget()->findChild<QAction*>(
      QStringLiteral("10063"));  // "Zapisz jako"
  QVERIFY(save_as != nullptr);
  save_as->trigger();
  QVERIFY(m.done());
  QCOMPARE(folder, QString::fromStdString(edited.parent_path().string()));
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::DesktopEdgesTest)
#include "desktop_edges_test.moc"
