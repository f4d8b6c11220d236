// The desktop program under Qt Test: the task window, its menu state, the shared dialogs answered
// by clicking, the file dialogs, the message window, and a screenshot.
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>

#include "dialogs/choice_dialogs.h"
#include "dialogs/flattening_dialog.h"
#include "dialogs/pick_dialogs.h"
#include "dialogs/step_dialog.h"
#include "dialogs/value_dialogs.h"
#include "modals.h"
#include "shell/session.h"
#include "shell/task_window.h"
#include "testing/commands_without_base.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "ui/errors.h"
#include "ui/ids.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_port.h"
#include "ui/qt/text.h"

namespace qorm::gui_test {
namespace {

// The program as app/main.cpp starts it, in a directory of the test's own.
struct Desk {
  // Members are initialised in the order they are declared (dir, here, window, port, s, task), not
  // the order written here. Each one takes the object declared before it, so that order must be
  // kept.
  Desk() : here(dir.path()), port(window), s(port), task(s) {
    // The task becomes the window's event receiver before it starts.
    window.set_events(&task);
    task.start();
    window.resize(1000, 700);
    window.show();
  }
  // This returns the frame around the widget named "intro", or null once the intro has been
  // closed.
  QMdiSubWindow* intro() {
    auto* picture = window.findChild<QWidget*>(QStringLiteral("intro"));
    return picture == nullptr ? nullptr : qobject_cast<QMdiSubWindow*>(picture->parentWidget());
  }
  // The check fails when there is no intro to close.
  void close_intro() {
    QMdiSubWindow* sub = intro();
    QVERIFY(sub != nullptr);
    sub->close();
  }
  // This copies the value of each row, in row order.
  std::vector<std::string> values(const FactTable<facts::Str>& table) {
    std::vector<std::string> out;
    for (const facts::Str& f : table.rows()) out.push_back(f.value);
    return out;
  }

  testing::TempDir dir;
  testing::InDirectory here;
  ui::qt::MainWindow window;
  ui::qt::QtPort port;
  Session s;
  shell::TaskWindow task;
};

// The number of distinct colours in an image: a blank picture has one.
int colours(const QImage& image) {
  QSet<QRgb> seen;
  // Only every second pixel in each direction is sampled, which is a quarter of the image. A 100
  // by 100 grab reads 2,500 pixels.
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
  return static_cast<int>(seen.size());
}

// The dialogs give each control its id as its object name, so a missing id yields null.
QListWidget* list_of(QWidget* dialog, const char* id) {
  return dialog->findChild<QListWidget*>(QString::fromLatin1(id));
}

// A bitmap of `width` by `height` pixels of one bit each, its upper half red and its lower half
// blue; `header_only` leaves out the pixels.
std::string two_colour_bitmap(int width, int height, bool header_only = false) {
  // Writes the value low byte first, as the bitmap format stores it; u32(40) gives the bytes 40,
  // 0, 0, 0.
  const auto u32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  const auto u16 = [](std::uint16_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
  };
  // Each row of one-bit pixels is padded to a multiple of 4 bytes. A width of 2048 gives 256 bytes
  // a row; 2049 gives (2049 + 31) / 32 * 4 = 260.
  const std::uint32_t row = (width + 31) / 32 * 4;
  // At 2048 by 2048 this is 256 * 2048 = 524,288 bytes of pixels.
  const std::uint32_t pixels = row * height;
  // A 14-byte file header, a 40-byte information header and a two-entry palette of 4 bytes each,
  // so the pixel data starts at byte 62.
  const std::uint32_t offset = 14 + 40 + 8;
  // The file header holds the signature, the total file size, a reserved zero, and the offset of
  // the pixel data.
  std::string bytes = "BM" + u32(offset + pixels) + u32(0) + u32(offset);
  // The information header holds, in the bitmap format's order: its own size, the width, the
  // height, 1 plane, 1 bit per pixel, no compression, the size of the pixel data, a horizontal and
  // vertical resolution of 2835 each, 2 colours used and 0 important colours.
  bytes += u32(40) + u32(width) + u32(height) + u16(1) + u16(1) + u32(0) + u32(pixels) + u32(2835) +
           u32(2835) + u32(2) + u32(0);
  bytes += std::string("\x00\x00\xff\x00\xff\x00\x00\x00", 8);  // 0 red, 1 blue
  // The header still promises `pixels` bytes of data that the file then lacks.
  if (header_only) return bytes;
  // A positive height stores rows bottom first, so the first half (bytes of 0xff, every bit index
  // 1) forms the lower, blue half, and the 0x00 bytes form the upper, red half.
  bytes += std::string(pixels / 2, '\xff') + std::string(pixels - pixels / 2, '\x00');
  return bytes;
}

// The click lands at the centre of the row's rectangle on the viewport, as a mouse click would.
void click_row(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// The message window's block of the line that starts with `start`.
QTextBlock block_starting(const QPlainTextEdit& pane, const QString& start) {
  // An invalid block is returned when no line starts with `start`, and wrapped() then has no
  // layout to read.
  for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next())
    if (block.text().startsWith(start)) return block;
  return {};
}

// Whether `block`, laid out as when it comes into sight, has lines no wider than the window,
// wrapped the `mode` way: more than one line, and each but the last ending in a blank unless
// wrapped anywhere.
bool wrapped(const QTextBlock& block, const QPlainTextEdit& pane, QTextOption::WrapMode mode) {
  // Asking for the bounding rectangle forces the block to be laid out, so block.layout() below has
  // lines to count.
  pane.document()->documentLayout()->blockBoundingRect(block);
  const QTextLayout& layout = *block.layout();
  // A block with the wrong wrap mode, or one laid out as a single line, does not count as wrapped.
  if (layout.textOption().wrapMode() != mode || layout.lineCount() < 2) return false;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    if (line.naturalTextWidth() > pane.viewport()->width()) return false;
    const bool last = i + 1 == layout.lineCount();
    // A line breaks at a blank when its last character is a blank. This check is skipped for the
    // last line and in anywhere mode.
    if (mode != QTextOption::WrapAnywhere && !last &&
        block.text()[line.textStart() + line.textLength() - 1] != QLatin1Char(' '))
      return false;
  }
  return true;
}

// Whether the message window, drawn, shows `line` whole and wrapped anywhere, and the line of
// words that starts with "cause" wrapped at blanks.
bool shows_long_line(ui::qt::MainWindow& window, const QString& line) {
  QPlainTextEdit& pane = *window.pane();
  // Grabbing paints the window, and painting lays out the text that is in view.
  window.grab();
  // Only the first 20 characters are matched, because the whole line can be a megabyte long.
  const QTextBlock block = block_starting(pane, line.left(20));
  // The line must match whole, so a piece lost or repeated fails. The line of words must wrap in
  // the pane's own word-wrap mode.
  return block.text() == line && wrapped(block, pane, QTextOption::WrapAnywhere) &&
         wrapped(block_starting(pane, QStringLiteral("cause")), pane, pane.wordWrapMode());
}

}  // namespace

class GuiTest : public QObject {
  Q_OBJECT

 private slots:
  void closing_the_intro_enables_exactly_the_commands_that_need_no_base();
  void the_menu_bar_follows_the_core_table();
  void the_intro_draws_the_picture_of_the_current_directory_or_nothing();
  void a_broken_or_huge_intro_picture_leaves_the_intro_blank_and_the_program_usable();
  void escape_or_enter_closes_the_intro();
  void the_close_question_keeps_the_program_on_no();
  void step_dialog_shows_the_heading_and_lines_and_consumes_them();
  void end_answered_yes_ends_the_program_without_the_close_question();
  void end_answered_no_closes_the_dialog_as_cancelled();
  void level_of_detail_keeps_the_last_choice();
  void fact_declaration_mode_defaults_to_querying();
  void pick_a_fact_leaves_the_position_clicked();
  void pick_facts_toggles_each_click();
  void declare_cf_value_stores_the_text_as_typed();
  void argument_value_stores_the_value_and_removes_the_name();
  void pick_a_rule_for_flattening_ignores_its_close_box();
  void file_dialogs_start_here_and_match_masks_in_any_case();
  void the_message_window_keeps_100_lines_and_drops_text_without_it();
  void the_message_window_shows_a_line_of_a_megabyte_whole_and_wrapped_anywhere();
  void the_message_window_shows_a_long_line_written_in_pieces_once_it_is_whole();
  void the_message_window_keeps_what_follows_the_last_line_of_gathered_text();
  void about_shows_the_program_and_closes_on_ok();
  void text_crosses_in_code_page_1250();
  void screenshot_of_the_task_window_with_messages_and_a_dialog();
};

// Ids from 10067 to 10176 are scanned, and action() returns null for ids with no command. While
// the intro is up, every command is disabled and there is no pane. After it closes, exactly the
// commands in kCommandsThatNeedNoBase are enabled, 93 commands are found, and the pane exists.
void GuiTest::closing_the_intro_enables_exactly_the_commands_that_need_no_base() {
  Desk d;
  for (int id = 10067; id <= 10176; ++id)
    if (QAction* a = d.window.action(id))
      QVERIFY2(!a->isEnabled(), qPrintable(QString::number(id)));
  QVERIFY(d.window.pane() == nullptr);
  d.close_intro();
  // Closing the frame finishes in the event loop, so the check retries until the intro is gone.
  QTRY_VERIFY(d.intro() == nullptr);
  int commands = 0;
  for (int id = 10067; id <= 10176; ++id) {
    QAction* a = d.window.action(id);
    if (a == nullptr) continue;
    ++commands;
    QCOMPARE(a->isEnabled(), testing::kCommandsThatNeedNoBase.count(id) == 1);
  }
  QCOMPARE(commands, 93);
  QVERIFY(d.window.pane() != nullptr);
}

void GuiTest::the_menu_bar_follows_the_core_table() {
  Desk d;
  QStringList titles;
  for (QAction* a : d.window.menuBar()->actions()) titles << a->text();
  QCOMPARE(titles.front(), QStringLiteral("Uncertain Rule &Base"));
  QCOMPARE(titles.back(), QStringLiteral("&About"));
  // The About action must be the last entry on the menu bar itself.
  QCOMPARE(d.window.action(ui::menu::kAbout), d.window.menuBar()->actions().back());
  QCOMPARE(d.window.action(ui::menu::kConstraintBaseDeleting)->text(),
           QStringLiteral("Constraint  Base deleting"));
  // This action's parent is the submenu that holds it, which must be titled and enabled.
  auto* single = qobject_cast<QMenu*>(d.window.action(ui::menu::kInspectingLinearModels)->parent());
  QVERIFY(single != nullptr);
  QCOMPARE(single->title(), QStringLiteral("Inspecting a single model"));
  QVERIFY(single->isEnabled());
}

// The intro starts blank, a single colour, in the empty test directory. Once Rave_de.bmp is copied
// in after the Desk is built, the next grab shows it. No modal window may have opened along the
// way.
void GuiTest::the_intro_draws_the_picture_of_the_current_directory_or_nothing() {
  Desk d;
  auto* picture = d.window.findChild<QWidget*>(QStringLiteral("intro"));
  QVERIFY(picture != nullptr);
  QCOMPARE(colours(picture->grab().toImage()), 1);
  std::filesystem::copy_file(std::filesystem::path(QORM_EXAMPLES) / "Rave_de.bmp",
                             d.dir.path() / "Rave_de.bmp");
  QVERIFY(colours(picture->grab().toImage()) > 50);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

// Of these files, only the 2048 by 2048 bitmap is drawn; one more column, text, a bare signature,
// or a huge header with no pixels leaves the intro blank. In every case Escape still closes the
// intro, and loading a rule base stays enabled.
void GuiTest::a_broken_or_huge_intro_picture_leaves_the_intro_blank_and_the_program_usable() {
  const struct {
    const char* kind;
    std::string bytes;
    bool drawn;
  } cases[] = {
      {"a bitmap of 2048 by 2048 pixels", two_colour_bitmap(2048, 2048), true},
      {"text", "Welcome to qorm_AU\r\n", false},
      {"a bitmap's signature and nothing else", "BM", false},
      {"a header of 60000 by 60000 pixels without them", two_colour_bitmap(60000, 60000, true),
       false},
      {"a bitmap of 2049 by 2048 pixels", two_colour_bitmap(2049, 2048), false},
  };
  for (const auto& c : cases) {
    Desk d;
    d.dir.write("Rave_de.bmp", c.bytes);
    auto* picture = d.window.findChild<QWidget*>(QStringLiteral("intro"));
    // More than one colour in the grab means the picture was drawn.
    QCOMPARE(colours(picture->grab().toImage()) > 1, c.drawn);
    QTest::keyClick(picture, Qt::Key_Escape);
    QTRY_VERIFY2(d.intro() == nullptr, c.kind);
    QVERIFY(d.window.action(ui::menu::kRuleBaseLoading)->isEnabled());
    QVERIFY(d.window.pane() != nullptr);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }
}

void GuiTest::escape_or_enter_closes_the_intro() {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    Desk d;
    auto* picture = d.window.findChild<QWidget*>(QStringLiteral("intro"));
    // Keys go to the focus widget, so the test waits until the intro holds focus.
    QTRY_COMPARE(QApplication::focusWidget(), picture);
    // Space must leave the intro open. The 20 ms wait gives a close time to happen before that is
    // checked.
    QTest::keyClick(picture, Qt::Key_Space);
    QTest::qWait(20);
    QVERIFY(d.intro() != nullptr);
    QTest::keyClick(picture, key);
    QTRY_VERIFY(d.intro() == nullptr);
    QVERIFY(d.window.action(ui::menu::kRuleBaseLoading)->isEnabled());
  }
}

void GuiTest::the_close_question_keeps_the_program_on_no() {
  Desk d;
  QString question;
  {
    // The braces destroy the first Modals before the second one is made for the Yes answer.
    Modals m({[&](QWidget* box) {
      question = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
      click_text(box, QStringLiteral("No"));
    }});
    d.window.close();
    QVERIFY(m.done());
  }
  QCOMPARE(question, QStringLiteral("Do you really wish to close the program?"));
  QVERIFY(d.window.isVisible());
  Modals m({[](QWidget* box) { click_text(box, QStringLiteral("Yes")); }});
  d.window.close();
  QVERIFY(!d.window.isVisible());
}

// The session queues give the heading (tytul), the lines (dane_str) and a number (dane_int). The
// dialog uses its own title, "Chaining", and takes the heading and lines off their queues. The
// list starts with nothing selected, and the number is left in place.
void GuiTest::step_dialog_shows_the_heading_and_lines_and_consumes_them() {
  Desk d;
  d.s.dialogs.tytul.add({"Rule explanation"});
  for (const char* line : {"Rule 1", "if a", "then b"}) d.s.dialogs.dane_str.add({line});
  d.s.dialogs.dane_int.add({2});
  QString title, heading;
  QStringList lines;
  int selected = -1;
  Modals m({[&](QWidget* dialog) {
    title = dialog->windowTitle();
    heading = dialog->findChild<QLineEdit*>(QStringLiteral("10027"))->text();
    QListWidget* list = list_of(dialog, "10032");
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    selected = static_cast<int>(list->selectedItems().size());
    click(dialog, "1");
  }});
  dialogs::dlg_start_wnioskowania_Create(d.s);
  QCOMPARE(title, QStringLiteral("Chaining"));
  QCOMPARE(heading, QStringLiteral("Rule explanation"));
  QCOMPARE(lines, (QStringList{"Rule 1", "if a", "then b"}));
  QCOMPARE(selected, 0);
  QVERIFY(d.s.dialogs.tytul.empty() && d.s.dialogs.dane_str.empty());
  QCOMPARE(d.s.dialogs.dane_int.size(), std::size_t{1});
}

void GuiTest::end_answered_yes_ends_the_program_without_the_close_question() {
  Desk d;
  d.close_intro();
  d.s.dialogs.dane_cf_nazwa.add({"fever"});
  int boxes = 0;
  // Button 2 on the CF dialog brings one box, which is answered Yes. The third step counts any
  // further box, so boxes == 1 proves the close question never came.
  Modals m({[&](QWidget* dialog) { click(dialog, "2"); },
            [&](QWidget* box) {
              ++boxes;
              click_text(box, QStringLiteral("Yes"));
            },
            [&](QWidget* unexpected) {
              ++boxes;
              click_text(unexpected, QStringLiteral("No"));
            }});
  // run_guarded returns false because the program ended inside the dialog. No CF value is stored.
  QVERIFY(!d.task.run_guarded([&] {
    dialogs::dlg_okresl_wartosc_cf_Create(d.s);
    return true;
  }));
  // A 50 ms wait lets the closing of the window run before its visibility is checked.
  QTest::qWait(50);
  QCOMPARE(boxes, 1);
  QVERIFY(!d.window.isVisible());
  QVERIFY(d.s.dialogs.dane_cf_wartosc.empty());
}

void GuiTest::end_answered_no_closes_the_dialog_as_cancelled() {
  Desk d;
  d.s.dialogs.tytul.add({"Hypothesis"});
  d.s.dialogs.dane_str.add({"Pick one:"});
  d.s.dialogs.dane_lista_str.add({{"a", "b"}});
  QString question;
  Modals m({[](QWidget* dialog) { click(dialog, "2"); },
            [&](QWidget* box) {
              question = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
              click_text(box, QStringLiteral("No"));
            }});
  // Answering No to the close question cancels the pick: the call still returns true, no position
  // is stored, and the window stays open.
  QVERIFY(dialogs::dlg_wybierz_fakt_Create(d.s));
  QCOMPARE(question, QStringLiteral("Do you really wish to close the program?"));
  QVERIFY(d.s.dialogs.dane_int.empty());
  QVERIFY(d.window.isVisible());
}

// Each case starts with a 9 in dane_int and must end with one entry. No click records 1; clicking
// 10022 and then 10021 goes back to 1; 10022 alone records 2, even when the dialog is shut by its
// close box.
void GuiTest::level_of_detail_keeps_the_last_choice() {
  const struct {
    std::vector<const char*> clicks;
    bool close_box;
    int recorded;
  } cases[] = {
      {{}, false, 1},
      {{"10022", "10021"}, false, 1},
      {{"10022"}, false, 2},
      {{"10022"}, true, 2},
  };
  for (const auto& c : cases) {
    Desk d;
    d.s.dialogs.dane_int.add({9});
    QString prompt;
    Modals m({[&](QWidget* dialog) {
      prompt = dialog->findChild<QLabel*>(QStringLiteral("10023"))->text();
      for (const char* id : c.clicks) click(dialog, id);
      if (c.close_box)
        dialog->close();
      else
        click(dialog, "1");
    }});
    dialogs::dlg_poziom_szczegolowosci_Create(d.s);
    QCOMPARE(prompt, QStringLiteral("Choose level of message/report detail"));
    QCOMPARE(d.s.dialogs.dane_int.size(), std::size_t{1});
    QCOMPARE(d.s.dialogs.dane_int.first()->value, c.recorded);
  }
}

void GuiTest::fact_declaration_mode_defaults_to_querying() {
  Desk d;
  bool querying_checked = false;
  Modals m({[&](QWidget* dialog) {
    querying_checked = dialog->findChild<QRadioButton*>(QStringLiteral("10022"))->isChecked();
    click(dialog, "1");
  }});
  dialogs::dlg_wnioskowanie_wybor_Create(d.s);
  QVERIFY(querying_checked);
  QCOMPARE(d.s.dialogs.dane_int.first()->value, 2);
}

// With no click (row -1), the first position, 1, is stored. A click on row 2 stores 3, because
// positions count from 1. An empty heading still gives the title "Pick a fact".
void GuiTest::pick_a_fact_leaves_the_position_clicked() {
  for (int row : {-1, 2}) {
    Desk d;
    d.s.dialogs.tytul.add({""});
    d.s.dialogs.dane_str.add({"Choose the hypothesis:"});
    d.s.dialogs.dane_lista_str.add({{"a", "b", "c"}});
    QString title;
    Modals m({[&](QWidget* dialog) {
      title = dialog->windowTitle();
      if (row >= 0) click_row(list_of(dialog, "10032"), row);
      click(dialog, "1");
    }});
    QVERIFY(dialogs::dlg_wybierz_fakt_Create(d.s));
    QCOMPARE(title, QStringLiteral("Pick a fact"));
    QCOMPARE(d.s.dialogs.dane_int.first()->value, row < 0 ? 1 : row + 1);
  }
}

// Each click toggles a row. Clicks on 2 then 0 pick {0, 2}; clicks on 0, 1, 1 select and then
// deselect row 1, leaving {0}; no clicks pick nothing. The 1 put in dane_int beforehand must stay
// its only entry.
void GuiTest::pick_facts_toggles_each_click() {
  const struct {
    std::vector<int> clicks;
    std::vector<int> picked;
  } cases[] = {{{2, 0}, {0, 2}}, {{0, 1, 1}, {0}}, {{}, {}}};
  for (const auto& c : cases) {
    Desk d;
    d.s.dialogs.tytul.add({"Pick conclusions"});
    d.s.dialogs.dane_str.add({"Which?"});
    d.s.dialogs.dane_lista_str.add({{"a", "b", "c"}});
    d.s.dialogs.dane_int.add({1});
    Modals m({[&](QWidget* dialog) {
      for (int row : c.clicks) click_row(list_of(dialog, "10032"), row);
      click(dialog, "1");
    }});
    QVERIFY(dialogs::dlg_wybierz_liste_faktow_Create(d.s));
    QCOMPARE(d.s.dialogs.dane_lista_int.first()->items, c.picked);
    QCOMPARE(d.s.dialogs.dane_int.size(), std::size_t{1});
  }
}

// The earlier "0.1" is replaced by the typed text, blanks included, so " 0.8 " is stored
// untrimmed.
void GuiTest::declare_cf_value_stores_the_text_as_typed() {
  Desk d;
  d.s.dialogs.dane_cf_nazwa.add({"engine hot"});
  d.s.dialogs.dane_cf_wartosc.add({"0.1"});
  QString shown;
  Modals m({[&](QWidget* dialog) {
    shown = dialog->findChild<QLineEdit*>(QStringLiteral("10003"))->text();
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("10004")), " 0.8 ");
    click(dialog, "1");
  }});
  dialogs::dlg_okresl_wartosc_cf_Create(d.s);
  QCOMPARE(shown, QStringLiteral("engine hot"));
  QCOMPARE(d.values(d.s.dialogs.dane_cf_wartosc), std::vector<std::string>{" 0.8 "});
}

// The name field is read-only and shows the queued name. OK stores the typed value and takes the
// name off its queue.
void GuiTest::argument_value_stores_the_value_and_removes_the_name() {
  Desk d;
  d.s.dialogs.dane_arg_nazwa.add({"speed"});
  bool read_only = false;
  Modals m({[&](QWidget* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("10029"));
    read_only = name->isReadOnly() && name->text() == QStringLiteral("speed");
    QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("10027")), "12.5");
    click(dialog, "1");
  }});
  dialogs::dlg_okresl_wartosc_argumentu_Create(d.s);
  QVERIFY(read_only);
  QCOMPARE(d.values(d.s.dialogs.dane_arg_wartosc), std::vector<std::string>{"12.5"});
  QVERIFY(d.s.dialogs.dane_arg_nazwa.empty());
}

// Rows appear in text order, so "10  b" comes before "2  a". The close box leaves the dialog open.
// OK with no click stores "1", from the top row; button 2 stores nothing.
void GuiTest::pick_a_rule_for_flattening_ignores_its_close_box() {
  for (bool cancel : {false, true}) {
    Desk d;
    QStringList shown;
    bool stayed_open = false;
    Modals m({[&](QWidget* dialog) {
      QListWidget* list = list_of(dialog, "10006");
      for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
      dialog->close();
      stayed_open = dialog->isVisible();
      click(dialog, cancel ? "2" : "1");
    }});
    dialogs::dlg_wybor_reguly_do_splaszczenia_Create(d.s, {"2  a", "10  b", "1  c"});
    QCOMPARE(shown, (QStringList{"1  c", "10  b", "2  a"}));
    QVERIFY(stayed_open);
    QCOMPARE(d.values(d.s.dialogs.tok),
             cancel ? std::vector<std::string>{} : std::vector<std::string>{"1"});
  }
}

// The mask RU*.AUB matches RUcar.AUB and rutrain.aub regardless of case, but not MOcar.AUB or
// notes.txt. Paths are compared in canonical form, with symbolic links in the temporary path
// resolved.
void GuiTest::file_dialogs_start_here_and_match_masks_in_any_case() {
  Desk d;
  for (const char* name : {"RUcar.AUB", "rutrain.aub", "MOcar.AUB", "notes.txt"})
    d.dir.write(name, "x");
  QString directory;
  QStringList listed;
  Modals m({[&](QWidget* w) {
    auto* chooser = qobject_cast<QFileDialog*>(w);
    QVERIFY(chooser != nullptr);
    directory = chooser->directory().absolutePath();
    auto* view = chooser->findChild<QListView*>(QStringLiteral("listView"));
    // The file dialog's model fills the list in the background, so the row count is retried until
    // both matches are there.
    QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
    for (int i = 0; i < 2; ++i)
      listed << view->model()->index(i, 0, view->rootIndex()).data().toString();
    auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    name->setText(QStringLiteral("rutrain.aub"));
    QTest::keyClick(name, Qt::Key_Return);
  }});
  const std::string chosen = d.port.file_open({"RU*.AUB", {}, "Pick a Rule Base"});
  QCOMPARE(directory, QString::fromStdString(std::filesystem::canonical(d.dir.path()).string()));
  listed.sort();
  QCOMPARE(listed, (QStringList{"RUcar.AUB", "rutrain.aub"}));
  QCOMPARE(chosen, (std::filesystem::canonical(d.dir.path()) / "rutrain.aub").string());

  // A rejected save dialog returns an empty string.
  Modals cancel({[](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); }});
  QCOMPARE(d.port.file_save({"*.rpt", {"Report Files (*.rpt)", "*.rpt"}, "Save report"}),
           std::string());
}

void GuiTest::the_message_window_keeps_100_lines_and_drops_text_without_it() {
  Desk d;
  d.port.pane_write("dropped\n");
  d.close_intro();
  for (int i = 1; i <= 120; ++i) d.port.pane_write("line " + std::to_string(i) + "\n");
  QPlainTextEdit* pane = d.window.pane();
  QVERIFY(pane->document()->blockCount() <= 100);
  QVERIFY(pane->toPlainText().contains(QStringLiteral("line 120")));
  QVERIFY(!pane->toPlainText().contains(QStringLiteral("line 20\n")));
  QVERIFY(!pane->toPlainText().contains(QStringLiteral("dropped")));
  QVERIFY(d.task.command(ui::menu::kMessageWindowCreating));
  QVERIFY(d.window.pane() != nullptr);
  QCOMPARE(d.window.pane()->toPlainText(), QString());
}

// The name is 1,048,576 'x's with no blank, written in two halves of 524,288. After each write the
// shown line must be whole and wrapped anywhere, and that must still hold after a resize changes
// the width.
void GuiTest::the_message_window_shows_a_line_of_a_megabyte_whole_and_wrapped_anywhere() {
  // Qt's wrapping at blanks takes most of a minute over a stretch of a megabyte without one;
  // wrapped anywhere, such a line takes a moment. Lines of words still wrap at blanks.
  Desk d;
  d.close_intro();
  const std::string name(std::size_t(1) << 20, 'x');
  const std::size_t half = name.size() / 2;
  std::string words;
  for (int i = 0; i < 20; ++i) words += "cause and effect ";
  const QString line = QStringLiteral("the conclusion ") + QString::fromStdString(name);
  d.port.pane_write("Redundancies of type RAU1 are detected\n" + words + "\nthe conclusion ");
  d.port.pane_write(name.substr(0, half));
  QVERIFY(shows_long_line(d.window, line.left(line.size() - qsizetype(half))));
  // The rest lands in the line already laid out, which the window lays out again as it shows it.
  d.port.pane_write(name.substr(half));
  QVERIFY(shows_long_line(d.window, line));
  d.port.pane_write(" of rule 2\n");
  QVERIFY(shows_long_line(d.window, line + QStringLiteral(" of rule 2")));
  QPlainTextEdit& pane = *d.window.pane();
  // After the writes, the cursor lies inside the viewport, so the end of the text is in view.
  QVERIFY(pane.viewport()->rect().contains(pane.cursorRect()));
  d.window.resize(700, 500);
  QApplication::processEvents();
  QVERIFY(shows_long_line(d.window, line + QStringLiteral(" of rule 2")));
}

// 64 pieces of 4,096 bytes follow a 23-character start, 262,167 bytes in all. The document stays
// empty until ".\n" ends the line, and then the whole line appears at once.
void GuiTest::the_message_window_shows_a_long_line_written_in_pieces_once_it_is_whole() {
  // Shown piece by piece, the line would be laid out again for each piece.
  Desk d;
  d.close_intro();
  const auto* view = d.window.findChild<QPlainTextEdit*>(QStringLiteral("messages"));
  std::string line = "Rules 1 and 2 conclude ";
  d.port.pane_write(line);
  for (int i = 0; i < 64; ++i) {
    const std::string piece(4096, 'x');
    d.port.pane_write(piece);
    line += piece;
  }
  QVERIFY(view->document()->isEmpty());
  d.port.pane_write(".\n");
  QVERIFY(view->toPlainText() == QString::fromStdString(line + ".\n"));
}

// The line is 23 + 65,536 + 2 = 65,561 bytes long. After ".\n" plus a tail, only the text up to
// the line end is shown, and the tail waits. QTRY gives the later text, whose last word "last" has
// no line end, time to appear.
void GuiTest::the_message_window_keeps_what_follows_the_last_line_of_gathered_text() {
  // Once enough has gathered, the window shows it up to its last line end; the rest waits for
  // the next write or for the program to wait for the user.
  for (const std::string tail : {"n", "next", ""}) {
    Desk d;
    d.close_intro();
    const auto* view = d.window.findChild<QPlainTextEdit*>(QStringLiteral("messages"));
    const std::string line = "Rules 1 and 2 conclude " + std::string(64 * 1024, 'x') + ".\n";
    d.port.pane_write(line.substr(0, line.size() - 2));
    QVERIFY(view->document()->isEmpty());
    d.port.pane_write(".\n" + tail);
    QVERIFY2(view->toPlainText() == QString::fromStdString(line), tail.c_str());
    d.port.pane_write(" of rule 3\nlast");
    QTRY_VERIFY2(view->toPlainText() == QString::fromStdString(line + tail + " of rule 3\nlast"),
                 tail.c_str());
  }
}

void GuiTest::about_shows_the_program_and_closes_on_ok() {
  Desk d;
  d.close_intro();
  QString title, label;
  Modals m({[&](QWidget* dialog) {
    title = dialog->windowTitle();
    label = dialog->findChild<QLabel*>(QStringLiteral("10054"))->text();
    click(dialog, "1");
  }});
  QVERIFY(d.task.command(ui::menu::kAbout));
  QCOMPARE(title, QStringLiteral("About"));
  QCOMPARE(label, QStringLiteral("qorm_AU"));
}

// Bytes in code page 1250 must turn into the same characters in both directions. A character the
// code page lacks becomes "?".
void GuiTest::text_crosses_in_code_page_1250() {
  const std::string bytes = "ma\xb3\x61 du\xbf\x61 \x8c";
  QCOMPARE(ui::qt::to_qt(bytes), QString::fromUtf8("mała duża Ś"));
  QCOMPARE(ui::qt::from_qt(QString::fromUtf8("mała duża Ś")), bytes);
  QCOMPARE(ui::qt::from_qt(QString::fromUtf8("漢")), std::string("?"));
}

void GuiTest::screenshot_of_the_task_window_with_messages_and_a_dialog() {
  Desk d;
  std::filesystem::copy_file(std::filesystem::path(QORM_EXAMPLES) / "Rave_de.bmp",
                             d.dir.path() / "Rave_de.bmp");
  d.close_intro();
  d.port.pane_write(
      "Augmented Uncertain Backward Chaining\nRule 1: if engine hot then fan broken\n");
  d.s.dialogs.tytul.add({"Rule explanation"});
  for (const char* line : {"Rule 1", "Conditions: engine hot (CF 0.8)", "CF of rule: 0.9"})
    d.s.dialogs.dane_str.add({line});
  QImage shot;
  Modals m({[&](QWidget* dialog) {
    QTest::qWait(50);
    // A top-level dialog is not part of the main window's grab, so it is painted onto the window's
    // pixmap at its own position.
    QPixmap pixmap = d.window.grab();
    QPainter painter(&pixmap);
    const QPoint at = d.window.mapFromGlobal(dialog->mapToGlobal(QPoint(0, 0)));
    painter.drawPixmap(at, dialog->grab());
    painter.end();
    shot = pixmap.toImage();
    click(dialog, "1");
  }});
  dialogs::dlg_start_wnioskowania_Create(d.s);
  const QString file = QStringLiteral(QORM_ARTIFACTS "/task_window.png");
  QVERIFY(shot.save(file));
  // A shot with more than 8 colours shows that something was drawn.
  QVERIFY(colours(shot) > 8);
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::GuiTest)
#include "gui_test.moc"
