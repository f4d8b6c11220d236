// The graphics window and the viewers of the graphics and sound bases on the scripted backend.
#include "windows/graphics_window.h"

#include <gtest/gtest.h>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "windows/side_file_viewers.h"
#include "windows/test_windows.h"

namespace qorm::windows {
namespace {

// A knowledge base "kb" whose bases' directory is the current one: pictures a.bmp and b.bmp (a
// text file, no picture), sounds s.wav.
struct Viewers : WindowsSession {
  explicit Viewers(const std::string& answers) : WindowsSession(answers), here(bases()) {
    s.store.wyroznik.add({"kb"});
  }
  std::filesystem::path bases() {
    dir.write("GRAPHICS/kb/a.bmp", "BM picture");
    dir.write("GRAPHICS/kb/b.bmp", "no picture");
    dir.write("SOUNDS/kb/s.wav", std::string("RIFF\4\0\0\0WAVE", 12));
    return dir.write("BASES/GRkb.AUB", "").parent_path();
  }
  testing::TempDir dir;
  testing::InDirectory here;
};

constexpr const char* kClose = "ask| Choose: | Do you wish to close the graphics window? -> ";

TEST(GraphicsWindow, DrawsAtEveryPaintAndAsksOnceAfterTheFirst) {
  Viewers t("no\n");
  t.s.dialogs.dane_graf.add({"..\\GRAPHICS\\kb\\a.bmp"});
  win_przeglad_grafiki_Create(t.s);
  EXPECT_EQ(t.seen(),
            "window| open 1 | Inspection of graphics | 1000x640\n"
            "picture| 1 | ..\\GRAPHICS\\kb\\a.bmp | 1000x640\n" +
                std::string(kClose) + "no\n");
  EXPECT_TRUE(t.s.dialogs.dane_graf.empty());
  // Restored to a smaller size, it is maximized again and drawn again, without a question.
  t.act("resize 300 200");
  EXPECT_EQ(t.seen(),
            "act| 1 | resize 300 200\n"
            "picture| 1 | ..\\GRAPHICS\\kb\\a.bmp | 1000x640\n"
            "picture| 1 | ..\\GRAPHICS\\kb\\a.bmp | 1000x640\n");
  EXPECT_EQ(t.s.port.client_size(1), (ui::Size{1000, 640}));
}

TEST(GraphicsWindow, YesClosesItAndADoubleClickClosesItWithoutAQuestion) {
  Viewers t("yes\nno\n");
  t.s.dialogs.dane_graf.add({"..\\GRAPHICS\\kb\\a.bmp"});
  win_przeglad_grafiki_Create(t.s);
  EXPECT_NE(t.seen().find(std::string(kClose) + "yes\nwindow| closed 1\nmessages| close\n"
                                                "messages| open\n"),
            std::string::npos);
  t.s.dialogs.dane_graf.add({"..\\GRAPHICS\\kb\\a.bmp"});
  win_przeglad_grafiki_Create(t.s);
  t.seen();
  t.act("double");
  EXPECT_EQ(t.seen(), "act| 2 | double\nwindow| closed 2\nmessages| close\nmessages| open\n");
}

TEST(GraphicsWindow, WithoutAPictureItStaysEmptyAndAsksNothing) {
  Viewers t("");
  win_przeglad_grafiki_Create(t.s);
  t.act("resize 300 200");
  EXPECT_EQ(t.seen(),
            "window| open 1 | Inspection of graphics | 1000x640\n"
            "act| 1 | resize 300 200\n");
}

TEST(GraphicsWindow, AFileThatIsNoPictureIsNamedOnceAndTheWindowStaysEmpty) {
  Viewers t("");
  t.s.dialogs.dane_graf.add({"..\\GRAPHICS\\kb\\b.bmp"});
  win_przeglad_grafiki_Create(t.s);
  t.act("resize 300 200");
  EXPECT_EQ(t.seen(),
            "window| open 1 | Inspection of graphics | 1000x640\n"
            "picture| 1 | ..\\GRAPHICS\\kb\\b.bmp | not a picture\n"
            "note| Attention error! | The picture file ..\\GRAPHICS\\kb\\b.bmp can not be shown: "
            "it is no picture that can be read.\\nPut a bitmap (*.bmp) of that name there, or "
            "correct the name in the graphics base.\n"
            "act| 1 | resize 300 200\n"
            "picture| 1 | ..\\GRAPHICS\\kb\\b.bmp | not a picture\n"
            "picture| 1 | ..\\GRAPHICS\\kb\\b.bmp | not a picture\n");
}

// Dialog 10044 lists each picture file of the base once, sorted; "&OK" with nothing chosen keeps
// it open, and a name written without its extension finds its bitmap.
TEST(GraphicsFileDialog, OpensTheGraphicsWindowOnTheChosenFile) {
  Viewers t("button 1\npick 1\nno\n");
  t.s.store.nazwa_gr.add({"GRkb.AUB"});
  t.s.store.graphics.add({2, "b.bmp"});
  t.s.store.graphics.add({1, "a"});
  t.s.store.graphics.add({3, "b.bmp"});
  t.s.store.ngraphics.add({4, "c.bmp"});
  dlg_obejrzenie_pliku_graficznego_Create(t.s);
  const std::string dialog =
      "dialog| Graphics file inspection | Graphics base GRkb.AUB\\nPick graphics file for "
      "inspection\\na\\nb.bmp -> ";
  EXPECT_EQ(t.seen(), dialog + "button 1\n" + dialog + "pick 1\n" +
                          "window| open 1 | Inspection of graphics | 1000x640\n"
                          "picture| 1 | ..\\GRAPHICS\\kb\\a.bmp | 1000x640\n" +
                          kClose + "no\n");
}

TEST(MelodyDialog, PlaysTheChosenFileAndNamesTheProgram) {
  // A listed file missing from the directory plays nothing: a note says so, and the dialog
  // closes as usual.
  const struct {
    const char* file;
    const char* note;
  } cases[] = {
      {"s.wav", ""},
      {"missing.wav",
       "note| Sound | The sound file\\n   ..\\SOUNDS\\kb\\missing.wav\\ncannot be played.\\nThe "
       "file cannot be read: No such file or directory.\n"},
  };
  for (const auto& c : cases) {
    Viewers t("button 1\npick 1\n");
    t.s.store.nazwa_me.add({"SOkb.AUB"});
    t.s.store.sounds.add({1, c.file});
    dlg_przesluchanie_dzwieku_Create(t.s);
    const std::string dialog =
        "dialog| Melody inspection | Melody Base: SOkb.AUB\\nPick melody "
        "file for inspection\\n" +
        std::string(c.file) + " -> ";
    EXPECT_EQ(t.seen(), dialog + "button 1\n" + dialog + "pick 1\nsound| ..\\SOUNDS\\kb\\" +
                            c.file + "\n" + c.note + "pane| qorm_au_script\n");
  }
}

}  // namespace
}  // namespace qorm::windows
