// The dialogs as a user meets them: titles that are never clipped, column text in a fixed-width
// font, the advice text 80 columns wide, and save dialogs that add the mask's extension.
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <filesystem>
#include <functional>

#include "desktop.h"
#include "modals.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "ui/qt/fixed_font.h"
#include "ui/qt/title_fit.h"

namespace qorm::gui_test {
namespace {

// Longer than any of the program's own titles.
const char* const kTitle = "Successful  loading of Uncertain Constraint Base of Rules";

// Every glyph as wide as every other, measured: a font's own fixed-pitch flag is false for some
// monospaced fonts.
bool fixed_pitch(const QWidget* widget) {
  // 'W' is the reference width, and the glyphs below mix ones that a proportional font draws
  // narrow ('i', 'l', '.', ' ') with ones it draws wide ('M', '#', '0'). A font passes only if all
  // of them match 'W'.
  const QFontMetrics metrics(widget->font());
  const int wide = metrics.horizontalAdvance(QLatin1Char('W'));
  for (const char glyph : {'i', 'l', '.', ' ', 'M', '#', '0'})
    if (metrics.horizontalAdvance(QLatin1Char(glyph)) != wide) return false;
  // Reached only when all seven glyphs matched the width of 'W'.
  return true;
}

}  // namespace

// QTest runs each private slot as one test case, in the order the slots are declared. Each case
// builds its own Desktop, so no state carries over from one case to the next.
class DialogFitTest : public QObject {
  Q_OBJECT

 private slots:
  void every_note_question_and_dialog_is_as_wide_as_its_title();
  void the_step_dialog_and_the_text_window_show_a_fixed_width_font();
  void a_font_that_is_not_fixed_pitch_gives_way_to_one_that_is();
  void the_advice_text_shows_80_columns_in_a_fixed_width_font();
  void save_dialogs_add_the_extension_of_their_mask();
};

// Every kind of window the port can open gets kTitle as its title. The step records the title and
// width, then rejects the window, so each case ends without an answer.
void DialogFitTest::every_note_question_and_dialog_is_as_wide_as_its_title() {
  Desktop d;
  // Each case only needs the window to open, so the other arguments are the least the port call
  // accepts, such as a one-item list or an empty picture. The leading numbers are passed through
  // as they stand.
  const struct {
    const char* kind;
    std::function<void(ui::Port&)> open;
  } cases[] = {
      {"note", [](ui::Port& p) { p.note(kTitle, "Done."); }},
      {"question",
       [](ui::Port& p) {
         p.ask(kTitle, "Go on?", {"&Yes", "&No"});
       }},
      {"radio buttons",
       [](ui::Port& p) {
         p.radio_dialog({10019, kTitle, "Pick", {"a"}, 1});
       }},
      {"list without End",
       [](ui::Port& p) {
         p.pick_one({10005, kTitle, "Pick", {"a"}, false});
       }},
      {"list with End",
       [](ui::Port& p) {
         p.pick_one({10034, kTitle, "Pick", {"a"}, true});
       }},
      {"several from a list",
       [](ui::Port& p) {
         p.pick_many({10033, kTitle, "Pick", {"a"}, true});
       }},
      {"CF value",
       [](ui::Port& p) {
         p.entry_dialog({10000, kTitle, "Fact", "a", "CF", "", true});
       }},
      {"argument value",
       [](ui::Port& p) {
         p.entry_dialog({10028, kTitle, "Name", "a", "Value", "", true});
       }},
      {"about",
       [](ui::Port& p) {
         p.about_dialog({kTitle, "qorm_AU", "Shell", {}});
       }},
      {"advice files",
       [](ui::Port& p) {
         p.side_file_dialog({10045, kTitle, "Base", "AD.AUB", "Files", {"a.txt"}},
                            [](const std::string&) { return true; });
       }},
      {"graphics files",
       [](ui::Port& p) {
         p.side_file_dialog({10044, kTitle, "Base", "GR.AUB", "Files", {"a.bmp"}},
                            [](const std::string&) { return true; });
       }},
      {"melody files",
       [](ui::Port& p) {
         p.side_file_dialog({10038, kTitle, "Base", "SO.AUB", "Files", {"a.wav"}},
                            [](const std::string&) { return true; });
       }},
      {"advice text",
       [](ui::Port& p) {
         p.advice_text_dialog({kTitle, "Advice:", "a"});
       }},
      {"picture",
       [](ui::Port& p) {
         p.picture_dialog({kTitle, ""}, [] {});
       }},
      {"import choice",
       [](ui::Port& p) {
         p.import_choice_dialog({10019, kTitle, "Choose", {"a"}},
                                [](const std::string&) { return true; });
       }},
      {"imported facts",
       [](ui::Port& p) {
         p.imported_facts_dialog({kTitle, "Facts:", {"a  1"}, "Values:", {}, "", {}});
       }},
      {"file open",
       [](ui::Port& p) {
         p.file_open({"*.txt", {}, kTitle});
       }},
      {"file save",
       [](ui::Port& p) {
         p.file_save({"*.txt", {}, kTitle});
       }},
  };
  // A new Modals is built for each case, so a step used up by one dialog cannot answer the next.
  for (const auto& c : cases) {
    QString title;
    int width = 0;
    Modals m({[&](QWidget* dialog) {
      // This lets pending events run for 20 ms before the width is read, so a width set after the
      // dialog first shows still counts.
      QTest::qWait(20);
      title = dialog->windowTitle();
      width = dialog->width();
      // Rejecting the dialog closes it, and the call inside c.open returns.
      qobject_cast<QDialog*>(dialog)->reject();
    }});
    c.open(d.port);
    // done() is false when no dialog reached the step. c.kind names the failing case in the
    // message.
    QVERIFY2(m.done(), c.kind);
    QCOMPARE(title, QString::fromLatin1(kTitle));
    // The width is checked against the room the shown title needs, as computed by title_width.
    QVERIFY2(width >= ui::qt::title_width(title), c.kind);
  }
  // More room than the text of the title takes in the bold font window managers draw it in.
  QFont bold = QApplication::font();
  // Window managers draw titles in bold, so the bold advance is the least the title itself
  // occupies.
  bold.setBold(true);
  // title_width must exceed that bold advance by more than 50 pixels. For example, if the bold
  // kTitle measures 400 pixels, title_width must return at least 451.
  QVERIFY(ui::qt::title_width(kTitle) > QFontMetrics(bold).horizontalAdvance(kTitle) + 50);
}

// Three places must use a font in which every glyph has the same width: the list in the step
// dialog, an editor control, and the main message pane.
void DialogFitTest::the_step_dialog_and_the_text_window_show_a_fixed_width_font() {
  Desktop d;
  bool step_fixed = false;
  Modals m({[&](QWidget* dialog) {
    // The list is found by its object name, which is its id written as text.
    step_fixed = fixed_pitch(dialog->findChild<QListWidget*>(QStringLiteral("10032")));
    qobject_cast<QDialog*>(dialog)->reject();
  }});
  // The columns in these lines are padded with blanks, and they line up only when every glyph has
  // the same width.
  d.port.message_dialog("Rule 1", {"IF  fever      0.8", "THEN flu      0.9"}, true);
  QVERIFY(step_fixed);
  // The window's event handler returns false for every event, because this test sends none.
  const ui::WindowId text =
      d.port.create_window({.title = "Inspection", .rect = {0, 0, 300, 200}},
                           [](ui::WindowId, const ui::WindowEvent&) { return false; });
  d.port.add_control(text, {.id = 1,
                            .kind = ui::ControlKind::Editor,
                            .caption = "fever  #  cough  #",
                            .read_only = true,
                            .fills_client = true});
  // Exactly one widget named "1" must sit in the area: the editor added as control 1.
  const QList<QPlainTextEdit*> editors =
      d.window.area().findChildren<QPlainTextEdit*>(QStringLiteral("1"));
  QCOMPARE(editors.size(), 1);
  QVERIFY(fixed_pitch(editors.front()));
  QVERIFY(fixed_pitch(d.window.pane()));
}

void DialogFitTest::a_font_that_is_not_fixed_pitch_gives_way_to_one_that_is() {
  // As the system's fixed font, on a machine where that one is not fixed-pitch.
  QLabel shown;
  // The test is skipped on a machine where even this font measures as fixed-pitch, because there
  // would be nothing to replace.
  shown.setFont(QFont(QStringLiteral("Sans Serif"), 11));
  if (fixed_pitch(&shown)) QSKIP("every font here is fixed-pitch");
  // The replacement must pass the measured check and keep the 11-point size the label had.
  shown.setFont(ui::qt::fixed_pitch(shown.font()));
  QVERIFY(fixed_pitch(&shown));
  QCOMPARE(shown.font().pointSize(), 11);
}

// Each of the two lines holds 80 'W's, one of the widest glyphs. The text must show them without
// horizontal scrolling.
void DialogFitTest::the_advice_text_shows_80_columns_in_a_fixed_width_font() {
  Desktop d;
  const std::string line(80, 'W');
  bool fixed = false;
  int overflow = -1;
  Modals m({[&](QWidget* dialog) {
    auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("10027"));
    // A 50 ms wait lets the text be laid out before the scroll bar's range is read.
    QTest::qWait(50);
    fixed = fixed_pitch(text);
    // A maximum of 0 means the scroll bar has nowhere to move, so all 80 columns are visible at
    // once.
    overflow = text->horizontalScrollBar()->maximum();
    qobject_cast<QDialog*>(dialog)->reject();
  }});
  d.port.advice_text_dialog({"Advice text", "Expert advice:", line + "\n" + line + "\n"});
  QVERIFY(fixed);
  QCOMPARE(overflow, 0);
}

// A typed name with no extension gets the mask's text after its last dot, for example "RU*.AUB"
// and "RUtoy" give "RUtoy.AUB". A name that already has an extension keeps it and gets no second
// one ("notes.v2", "forward.RPT"). A mask of "*.*" names no extension, so nothing is added.
void DialogFitTest::save_dialogs_add_the_extension_of_their_mask() {
  const struct {
    const char* mask;
    const char* typed;
    const char* saved;
  } cases[] = {
      {"*.RPT", "forward", "forward.RPT"},     {"*.txt", "summary", "summary.txt"},
      {"RU*.AUB", "RUtoy", "RUtoy.AUB"},       {"*.txt", "notes.v2", "notes.v2"},
      {"*.RPT", "forward.RPT", "forward.RPT"}, {"*.*", "plain", "plain"},
  };
  for (const auto& c : cases) {
    // Each case saves into a fresh temporary directory that is made the current one, so the dialog
    // starts there and one case's file cannot affect the next.
    testing::TempDir dir;
    testing::InDirectory here(dir.path());
    Desktop d;
    Modals m({[&](QWidget* dialog) {
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      name->setText(QString::fromLatin1(c.typed));
      // Pressing Return in the name field accepts the dialog with the typed name.
      QTest::keyClick(name, Qt::Key_Return);
    }});
    const std::string saved = d.port.file_save({c.mask, {}, "Save"});
    // Only the file name is compared, because the directory part is the temporary path, which
    // differs on every run.
    QCOMPARE(std::filesystem::path(saved).filename().string(), std::string(c.saved));
  }
}

}  // namespace qorm::gui_test

QTEST_MAIN(qorm::gui_test::DialogFitTest)
#include "dialog_fit_test.moc"
