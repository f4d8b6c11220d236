// The base editor window on the scripted backend: opening, editing, the three ways of saving,
// closing, and the faults of files that cannot be read or written.
#include "windows/editor_window.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "windows/client_editor.h"
#include "windows/test_windows.h"

namespace qorm::windows {
namespace {

// A directory of bases, the current one, with RUcar.AUB and MOcar.AUB in it.
struct Editor : WindowsSession {
  // The member `here` is declared after `dir` because its initializer reads `dir.path()`; swapping
  // the two declarations would make it read a directory not yet made. RUcar.AUB ends its lines
  // with "\r\n" and MOcar.AUB with "\n" alone, and the saving tests check that each keeps its own
  // ends.
  explicit Editor(const std::string& answers) : WindowsSession(answers), here(dir.path()) {
    dir.write("RUcar.AUB", "rule(1,\"a\",[\"b\"],1,\"0.9\")\r\nfact(\"b\",\"1\")\r\n");
    dir.write("MOcar.AUB", "m_fact(\"x\",\"1\")\n");
  }
  std::string path(const std::string& name) { return (dir.path() / name).string(); }
  // Opens an editor on `name` as the editing commands hand it over.
  bool open(const std::string& name) {
    s.windows.pamietana_nazwa.add({path(name)});
    // `win_edycja_Create` reads the first `dane_do_edycji` fact and leaves it in place, so without
    // this clear a second `open` would show the first file again.
    s.windows.dane_do_edycji.clear();
    s.windows.dane_do_edycji.add(
        {path(name), "RU*.AUB", {"Rule Base (RU*.AUB)", "RU*.AUB"}, "Pick"});
    return win_edycja_Create(s);
  }

  testing::TempDir dir;
  testing::InDirectory here;
};

TEST(EditorWindow, OpensBesideTheOtherWindowsWithTheFileItsTitleAndItsMenu) {
  Editor t("no\n");
  ASSERT_TRUE(t.open("RUcar.AUB"));
  // The answer "no" goes to the wrapping question. The size comes from the rectangle {100, 80,
  // 699, 420}: 699 - 100 = 599 wide and 420 - 80 = 340 high.
  EXPECT_EQ(t.seen(),
            "ask| Wrap/unwrap | Wraping the text? -> no\n"
            "window| open 1 | Editing the file: RUcar.AUB | 599x340\n"
            "control| 1 | 1 editor (0,0,599,340) | "
            "rule(1,\"a\",[\"b\"],1,\"0.9\")\\nfact(\"b\",\"1\")\\n\n"
            "pane| If you wish to edit yet another base or abstract file, click this window!\n");
  EXPECT_TRUE(t.s.windows.pamietana_nazwa.empty());
  EXPECT_EQ(t.s.windows.dane_do_edycji.size(), 1u);
  ASSERT_EQ(t.s.windows.dla_zapisu.size(), 1u);
  EXPECT_EQ(t.s.windows.dla_zapisu.first()->file, t.path("RUcar.AUB"));
  // The caption is the single code page 1250 byte 0xF3, not UTF-8.
  EXPECT_EQ(editor_menu()[0].items[1].caption, "Pon\xf3w");
}

TEST(EditorWindow, WithoutAFileToEditNothingIsAskedOrOpened) {
  Editor t("");
  // No `pamietana_nazwa` fact makes it return before the wrapping question, so the empty answers
  // are never read.
  EXPECT_FALSE(win_edycja_Create(t.s));
  EXPECT_EQ(t.seen(), "");
}

TEST(EditorWindow, AFileThatCannotBeReadOpensNoWindowAndSaysWhy) {
  // A missing file and a directory are both unreadable; each pass has its own temporary directory,
  // so "folder" is made again each time.
  for (const char* name : {"RUgone.AUB", "folder"}) {
    Editor t("");
    std::filesystem::create_directories(t.dir.path() / "folder");
    EXPECT_FALSE(t.open(name));
    const std::string seen = t.seen();
    // A prefix check: the reason after the colon comes from the platform and is not fixed here.
    EXPECT_EQ(seen.rfind("note| Attention error! | The file " + t.path(name) +
                             " can not be opened for editing: ",
                         0),
              0u)
        << seen;
    EXPECT_EQ(seen.find("window|"), std::string::npos);
    EXPECT_TRUE(t.s.windows.pamietana_nazwa.empty());
  }
}

TEST(EditorWindow, SaveWritesTheEditedTextOverTheFileAndCloses) {
  Editor t("yes\n");
  // The loaded base names another file, so closing the window must leave `nazwa_re` alone.
  t.s.store.nazwa_re.add({"RUother.AUB"});
  t.s.store.nazwa_re_pelna.add({t.path("RUother.AUB")});
  t.open("RUcar.AUB");
  t.act("select 0 0");
  // The typed "\n" is written as "\r\n" because RUcar.AUB had CRLF ends.
  t.act("type % edited\\n");
  // Drops the transcript so far, so the next check sees only what the command caused.
  t.seen();
  t.act("command 10064");
  EXPECT_EQ(t.seen(),
            "act| 1 | command 10064\n"
            "pane| File : " +
                t.path("RUcar.AUB") +
                " has been saved\n"
                "note| Attention! | File RUcar.AUB has been saved\n"
                "window| closed 1\n"
                "messages| close\nmessages| open\n");
  EXPECT_EQ(t.dir.read("RUcar.AUB"),
            "% edited\r\nrule(1,\"a\",[\"b\"],1,\"0.9\")\r\nfact(\"b\",\"1\")\r\n");
  EXPECT_TRUE(t.s.windows.dla_zapisu.empty());
  // Another file than the loaded rule base's was edited: the rule base stays loaded.
  EXPECT_EQ(t.s.store.nazwa_re.size(), 1u);
}

TEST(EditorWindow, ClosingAWindowThatEditedTheLoadedRuleBaseForgetsItsName) {
  Editor t("no\nno\n");
  t.s.store.nazwa_re.add({"RUcar.AUB"});
  t.s.store.nazwa_re_pelna.add({t.path("RUcar.AUB")});
  t.open("RUcar.AUB");
  t.act("close");
  EXPECT_TRUE(t.s.store.nazwa_re.empty());
  EXPECT_EQ(t.s.store.nazwa_re_pelna.size(), 1u);
}

TEST(EditorWindow, SaveAsWritesTheNewFileLeavesTheEditedOneAndCloses) {
  // The answers go to the wrapping question first, then to the file dialog.
  Editor t("no\nfile RUnew.AUB\n");
  t.open("MOcar.AUB");
  t.act("type x");
  t.seen();
  t.act("command 10063");
  // The dialog offers "RU*.AUB" from the mask the fixture hands over, even for a model file.
  EXPECT_EQ(t.seen(),
            "act| 1 | command 10063\n"
            "file| save RU*.AUB | Editing the file: MOcar.AUB -> RUnew.AUB\n"
            "pane| New base: " +
                t.path("RUnew.AUB") +
                " has been saved\n"
                "note| Attention! | New base: RUnew.AUB has been saved.\n"
                "window| closed 1\n"
                "messages| close\nmessages| open\n");
  EXPECT_EQ(t.dir.read("RUnew.AUB"), "xm_fact(\"x\",\"1\")\n");  // the line ends of MOcar.AUB
  EXPECT_EQ(t.dir.read("MOcar.AUB"), "m_fact(\"x\",\"1\")\n");
}

// Saving keeps the line ends the file had and every other byte; lines typed into a file that
// had none end as the bases do.
TEST(EditorWindow, SavingKeepsTheLineEndsOfTheFileAndEveryOtherByte) {
  const struct {
    std::string file;
    std::string saved;  // after "new\n" is typed at the start
  } cases[] = {
      {"a\r\nb\r\n", "new\r\na\r\nb\r\n"},
      {"a\nb", "new\na\nb"},
      {"a\rb\r\nc\r\n", "new\r\na\rb\r\nc\r\n"},    // a lone carriage return stays
      {"a\r\nb\nc\r\r\n", "new\na\r\nb\nc\r\r\n"},  // mixed: every byte as it was
      {"", "new\r\n"},
      {"a\rb\r", "new\ra\rb\r"},  // lines ended by carriage returns alone
  };
  for (const auto& c : cases) {
    // The unedited pass checks that a save with nothing typed writes the file back byte for byte.
    for (const bool edited : {false, true}) {
      Editor t("no\n");
      t.dir.write("RUends.AUB", c.file);
      t.open("RUends.AUB");
      if (edited) t.act("type new\\n");
      t.act("command 10064");
      EXPECT_EQ(t.dir.read("RUends.AUB"), edited ? c.saved : c.file) << c.file;
    }
  }
}

// "Zapisz jako" offers the edited base's own file mask and types, and a name typed without an
// extension gets the mask's.
TEST(EditorWindow, SaveAsOffersTheBasesOwnFileTypesAndAddsItsExtension) {
  Editor t("no\nfile RUnew\n");
  t.open("RUcar.AUB");
  t.seen();
  t.act("command 10063");
  EXPECT_NE(t.seen().find("file| save RU*.AUB | Editing the file: RUcar.AUB -> RUnew\n"
                          "pane| New base: " +
                          t.path("RUnew.AUB") + " has been saved\n"),
            std::string::npos);
  // Nothing was typed, so the new file is a byte copy of the edited one.
  EXPECT_EQ(t.dir.read("RUnew.AUB"), t.dir.read("RUcar.AUB"));
}

// A read-only file is not saved over: the note names it and why, the text stays, and the user
// may save it under another name.
TEST(EditorWindow, AReadOnlyFileIsRefusedAndTheTextCanBeSavedElsewhere) {
  Editor t("no\nfile RUcopy.AUB\n");
  // Only the owner may read, so the save over the file is refused with "Permission denied".
  std::filesystem::permissions(t.dir.path() / "RUcar.AUB", std::filesystem::perms::owner_read);
  t.open("RUcar.AUB");
  t.act("type mine;");
  t.seen();
  t.act("command 10064");
  EXPECT_EQ(t.seen(), "act| 1 | command 10064\nnote| Attention error! | The file " +
                          t.path("RUcar.AUB") +
                          " could not be saved: Permission denied.\\nYou may not write to this "
                          "file or to its folder: choose another name, in a folder where you may "
                          "write.\\nThe text stays in the editor: save it again, or under another "
                          "name with \"Zapisz jako\".\n");
  EXPECT_EQ(t.dir.read("RUcar.AUB"), "rule(1,\"a\",[\"b\"],1,\"0.9\")\r\nfact(\"b\",\"1\")\r\n");
  // The window is still open after the refusal, so the same text goes to the new name; that save
  // closes the window and removes its record.
  t.act("command 10063");
  EXPECT_EQ(t.dir.read("RUcopy.AUB"),
            "mine;rule(1,\"a\",[\"b\"],1,\"0.9\")\r\nfact(\"b\",\"1\")\r\n");
  EXPECT_TRUE(t.s.windows.dla_zapisu.empty());
}

// Wherever the current directory is, "Zapisz jako" opens beside the edited file.
TEST(EditorWindow, SaveAsOpensInTheFolderOfTheEditedFile) {
  // The answer "file" with no name cancels the dialog, so the transcript ends with the dialog
  // line.
  Editor t("no\nfile\n");
  t.dir.write("bases/RUfar.AUB", "");
  t.open("bases/RUfar.AUB");
  t.seen();
  t.act("command 10063");
  EXPECT_EQ(t.seen(),
            "act| 1 | command 10063\n"
            "file| save RU*.AUB | Editing the file: RUfar.AUB | in " +
                t.path("bases") + "\n");
}

TEST(EditorWindow, CancellingSaveAsKeepsTheWindowOpen) {
  Editor t("no\nfile\n");
  // The scripted backend numbers windows from 1, so the first window opened here is 1.
  const ui::WindowId id = (t.open("MOcar.AUB"), 1);
  t.act("command 10063");
  // The unchanged title and the kept record show that the window survived the cancelled dialog.
  EXPECT_EQ(t.s.port.window_title(id), "Editing the file: MOcar.AUB");
  EXPECT_EQ(t.s.windows.dla_zapisu.size(), 1u);
}

TEST(EditorWindow, ClosingAsksToSaveYesSavesNoGreysTheRuleCommandsNoAnswerKeepsTheText) {
  {
    Editor t("no\nyes\n");
    t.open("MOcar.AUB");
    t.act("type y");
    t.act("close");
    EXPECT_NE(t.seen().find("ask| Saving | Do you wish to save the base ? -> yes\n"
                            "pane| File: " +
                            t.path("MOcar.AUB") +
                            " has been saved.\n"
                            "note| Attention! | File: MOcar.AUB has been saved.\n"
                            "window| closed 1\n"),
              std::string::npos);
    EXPECT_EQ(t.dir.read("MOcar.AUB"), "ym_fact(\"x\",\"1\")\n");
  }
  {
    Editor t("no\nno\n");
    t.open("MOcar.AUB");
    t.act("type y");
    t.act("close");
    EXPECT_NE(
        t.seen().find(
            "ask| Saving | Do you wish to save the base ? -> no\n"
            "menu| grey 10070\nmenu| grey 10071\nmenu| grey 10072\n"
            "window| closed 1\nmessages| close\nmessages| open\nmessages| close\nmessages| open\n"),
        std::string::npos);
    EXPECT_EQ(t.dir.read("MOcar.AUB"), "m_fact(\"x\",\"1\")\n");
  }
  {
    Editor t("no\ncancel\n");
    t.open("MOcar.AUB");
    t.act("type y");
    t.act("close");
    EXPECT_EQ(t.s.port.text(1, kClientEditor), "ym_fact(\"x\",\"1\")\n");
    EXPECT_EQ(t.seen().find("window| closed"), std::string::npos);
  }
}

TEST(EditorWindow, EachWindowSavesItsOwnTextIntoItsOwnFile) {
  // Two windows, so the wrapping question is asked twice.
  Editor t("no\nno\n");
  t.open("RUcar.AUB");
  t.open("MOcar.AUB");
  t.act("activate 1");
  t.act("select 0 0");
  t.act("type rules;");
  t.act("activate 2");
  t.act("type models;");
  // The first save goes to window 2, the active one, and closes it; the second then saves window
  // 1. Each event handler holds its own copy of its window's `Editing`, so each text goes to its
  // own file.
  t.act("command 10064");
  t.act("command 10064");
  EXPECT_EQ(t.dir.read("RUcar.AUB"),
            "rules;rule(1,\"a\",[\"b\"],1,\"0.9\")\r\nfact(\"b\",\"1\")\r\n");
  EXPECT_EQ(t.dir.read("MOcar.AUB"), "models;m_fact(\"x\",\"1\")\n");
}

TEST(EditorWindow, AFileThatCannotBeWrittenKeepsTheWindowItsTextAndItsRecord) {
  Editor t("no\n");
  t.open("MOcar.AUB");
  t.act("type kept;");
  // The file has become a directory since the window opened.
  std::filesystem::remove(t.dir.path() / "MOcar.AUB");
  // Leaving a file inside the directory keeps it from being overwritten or removed in place of the
  // file.
  std::filesystem::create_directories(t.dir.path() / "MOcar.AUB" / "inside");
  t.seen();
  t.act("command 10064");
  const std::string seen = t.seen();
  EXPECT_EQ(seen.rfind("act| 1 | command 10064\nnote| Attention error! | The file " +
                           t.path("MOcar.AUB") + " could not be saved: ",
                       0),
            0u)
      << seen;
  EXPECT_EQ(seen.find("window| closed"), std::string::npos);
  EXPECT_EQ(t.s.port.text(1, kClientEditor), "kept;m_fact(\"x\",\"1\")\n");
  // The record in `dla_zapisu` stays, because the window was not closed.
  EXPECT_EQ(t.s.windows.dla_zapisu.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(t.dir.path() / "MOcar.AUB"));
}

TEST(EditorWindow, TheMenusEditingCommandsActOnTheWindowAndUndoWithNothingToUndoIsLeft) {
  Editor t("no\n");
  t.open("MOcar.AUB");
  // Undo with nothing to undo leaves the text as it was.
  t.act("command 10057");
  EXPECT_EQ(t.s.port.text(1, kClientEditor), "m_fact(\"x\",\"1\")\n");
  t.act("select 0 6");
  t.act("command 10059");
  t.act("select 0 0");
  t.act("command 10061");
  t.act("command 10061");
  // Cutting "m_fact" (0 to 6) and pasting it twice at the start gives two copies before the rest.
  EXPECT_EQ(t.s.port.text(1, kClientEditor), "m_factm_fact(\"x\",\"1\")\n");
  t.act("command 10057");
  t.act("command 10057");
  t.act("command 10058");
  // Two undos remove both pastes, and one redo brings one back.
  EXPECT_EQ(t.s.port.text(1, kClientEditor), "m_fact(\"x\",\"1\")\n");
  t.act("select 0 2");
  t.act("command 10060");
  // Copy leaves the text unchanged; delete then removes the selected "m_".
  t.act("command 10062");
  EXPECT_EQ(t.s.port.text(1, kClientEditor), "fact(\"x\",\"1\")\n");
}

}  // namespace
}  // namespace qorm::windows
