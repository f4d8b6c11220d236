// The picture viewer of a consultation on the scripted backend.
#include "dialogs/picture_viewer.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::dialogs {
namespace {

TEST(PictureViewer, ShowsTheStoredPictureAndLeavesItStored) {
  testing::TempDir dir;
  dir.write("a.bmp", "BM picture");
  dir.write("b.bmp", "text");
  // Makes `dir` the current directory, so the bare names "a.bmp" and "b.bmp" resolve inside it.
  testing::InDirectory here(dir.path());
  struct Case {
    const char* stored;  // nullptr: no `dane_graf` fact
    std::string seen;
  };
  // The scripted port draws "a.bmp" and reports "b.bmp" as not a picture. Only the latter also
  // produces the note, logged before the dialog's own line.
  const Case cases[] = {
      {"a.bmp",
       "picture| dialog | a.bmp | 600x325\n"
       "dialog| Graphics file inspection | a.bmp -> ok\n"},
      {"b.bmp",
       "picture| dialog | b.bmp | not a picture\n"
       "note| Attention error! | The picture file b.bmp can not be shown: it is no "
       "picture that can be read.\\nPut a bitmap (*.bmp) of that name there, or "
       "correct the name in the graphics base.\n"
       "dialog| Graphics file inspection | b.bmp -> ok\n"},
      {nullptr, "dialog| Graphics file inspection |  -> ok\n"},
  };
  for (const Case& c : cases) {
    testing::TestSession<Session> t;
    if (c.stored != nullptr) t.s.dialogs.dane_graf.add({c.stored});
    dlg_przeglad_grafiki_Create(t.s);
    EXPECT_EQ(t.transcript(), c.seen);
    // The viewer leaves the table as it found it: one fact when one was stored, none otherwise.
    EXPECT_EQ(t.s.dialogs.dane_graf.size(), c.stored != nullptr ? 1u : 0u);
  }
}

}  // namespace
}  // namespace qorm::dialogs
