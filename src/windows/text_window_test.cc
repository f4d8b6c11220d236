// The text window and the abstract viewer on the scripted backend.
#include "windows/text_window.h"

#include <gtest/gtest.h>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "windows/abstract_viewer.h"
#include "windows/client_editor.h"
#include "windows/test_windows.h"

namespace qorm::windows {
namespace {

// Only yes wraps; cancel is taken as no.
TEST(TextWindow, TheWrapAnswerDecidesHowLongLinesShow) {
  for (const char* answer : {"yes", "no", "cancel"}) {
    // Each session gets its own scripted answer for the wrap question.
    WindowsSession t(std::string(answer) + "\n");
    t.s.dialogs.dane_str.add({"a long line"});
    const ui::WindowId id = win_przeglad_Create(t.s);
    const std::string kind =
        answer == std::string("yes") ? "editor wrap read-only" : "editor read-only";
    // The client editor's id shows as 1.
    EXPECT_EQ(t.shown(id, kClientEditor), "1 " + kind + " | a long line") << answer;
    EXPECT_NE(t.all.find("ask| Wrap/unwrap | Wraping the text? -> " + std::string(answer)),
              std::string::npos);
  }
}

TEST(TextWindow, ShowsTheFirstNonEmptyTextAndLeavesItStored) {
  // Two "no" answers are scripted, one for each window opened.
  WindowsSession t("no\nno\n");
  // The empty first text is passed over in favour of the second.
  t.s.dialogs.dane_str.add({""});
  t.s.dialogs.dane_str.add({"second\ntext"});
  const ui::WindowId id = win_przeglad_Create(t.s);
  EXPECT_EQ(t.shown(id, kClientEditor), "1 editor read-only | second\\ntext");
  EXPECT_EQ(t.s.port.window_title(id), "Inspection");
  // Opening leaves both stored texts in place.
  EXPECT_EQ(t.s.dialogs.dane_str.size(), 2u);
  t.s.dialogs.dane_str.clear();
  // With nothing stored, the window still opens with its editor empty.
  const ui::WindowId empty = win_przeglad_Create(t.s);
  EXPECT_EQ(t.shown(empty, kClientEditor), "1 editor read-only | ");
}

TEST(TextWindow, ItsTextCannotBeChanged) {
  WindowsSession t("no\n");
  t.s.dialogs.dane_str.add({"fixed"});
  const ui::WindowId id = win_przeglad_Create(t.s);
  // Typing, selecting and the editing commands all leave the read-only text as it was.
  t.act("type more");
  t.act("select 0 5");
  for (ui::EditorCommand c :
       {ui::EditorCommand::Cut, ui::EditorCommand::Delete, ui::EditorCommand::Paste})
    t.s.port.editor_command(id, kClientEditor, c);
  EXPECT_EQ(t.s.port.text(id, kClientEditor), "fixed");
}

TEST(TextWindow, ClosingEitherOfTwoGivesTheTaskWindowItsTitleAndTheCloseBoxRenewsThePane) {
  WindowsSession t("no\nno\n");
  t.s.dialogs.dane_str.add({"one"});
  win_przeglad_Create(t.s);
  t.s.dialogs.dane_str.clear();
  t.s.dialogs.dane_str.add({"two"});
  const ui::WindowId second = win_przeglad_Create(t.s);
  EXPECT_EQ(t.shown(second, kClientEditor), "1 editor read-only | two");
  // Activating window 1 makes the close act on it rather than on the window opened last.
  t.act("activate 1");
  t.act("close");
  EXPECT_EQ(t.seen(),
            "act| 1 | activate 1\nact| 1 | close\nwindow| closed 1\ntitle| qorm_AU\n"
            "messages| close\nmessages| open\n");
  // A direct destroy resets the title but, unlike the close box, does not renew the pane.
  t.s.port.destroy_window(second);
  EXPECT_EQ(t.seen(), "window| closed 2\ntitle| qorm_AU\n");
}

// dir is declared before here, so it exists when here's initializer calls bases().
struct Abstract : WindowsSession {
  Abstract() : here(bases()) {}
  std::filesystem::path bases() {
    // ABSTRACTS and BASES both lie in the temporary directory, and BASES becomes current, so the
    // stored ..\ABSTRACTS path leads up and back down to the file.
    dir.write("ABSTRACTS/cars.ABS", "Cars:\r\n  why they stop.\r\n");
    std::filesystem::create_directories(dir.path() / "BASES");
    return dir.path() / "BASES";
  }
  testing::TempDir dir;
  testing::InDirectory here;
};

// The heading names the file without directory or extension, in capitals.
TEST(AbstractViewer, ShowsTheTextUnderTheFilesNameInCapitals) {
  Abstract t;
  t.s.store.opis.add({"..\\ABSTRACTS\\cars.ABS"});
  dlg_czytanie_opisu_Create(t.s);
  EXPECT_EQ(t.seen(),
            "dialog| Abstract inspection | Inspecting the abstract CARS\\nCars:\\n  why "
            "they stop.\\n -> ok\n");
}

TEST(AbstractViewer, WithoutAnAbstractOrAReadableFileTheFieldsStayEmpty) {
  Abstract t;
  // With no opis fact, the dialog opens with both fields empty.
  dlg_czytanie_opisu_Create(t.s);
  EXPECT_EQ(t.seen(), "dialog| Abstract inspection |  -> ok\n");
  // A path naming a directory cannot be read: a note gives the reason, and the dialog still opens
  // empty.
  t.s.store.opis.add({"..\\ABSTRACTS"});
  dlg_czytanie_opisu_Create(t.s);
  EXPECT_EQ(t.seen(),
            "note| Attention error! | The abstract file ..\\ABSTRACTS can not be read: "
            "Is a directory.\\nWrite it anew with \"Abstract editing\".\n"
            "dialog| Abstract inspection |  -> ok\n");
}

}  // namespace
}  // namespace qorm::windows
