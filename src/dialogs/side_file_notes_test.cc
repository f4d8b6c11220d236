// The notes of the side-file viewers on a file name that a base gives: quoted as a message
// quotes any text of a file, cut.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/advice_viewers.h"
#include "dialogs/picture_viewer.h"
#include "dialogs/sound_playback.h"
#include "testing/in_directory.h"
#include "testing/temp_dir.h"
#include "testing/test_session.h"

namespace qorm::dialogs {
namespace {

// The line of the first note in `transcript`.
std::string first_note(const std::string& transcript) {
  const std::size_t start = transcript.find("note| ");
  if (start == std::string::npos) return "";
  return transcript.substr(start, transcript.find('\n', start) - start);
}

// A name of a megabyte, which no file can have, is quoted in its first 80 characters, path and
// all, and "…" (byte 0x85 in code page 1250).
TEST(SideFileNotes, ANameOfAMegabyteFromABaseIsQuotedCut) {
  const std::string name(1'000'000, 'n');
  const std::string cut = "\x85";
  testing::TempDir dir;
  testing::InDirectory here(dir.path());
  const struct {
    const char* viewer;
    const char* answers;
    std::function<void(Session&)> run;
    std::string note;
  } cases[] = {
      {"advice file inspection", "pick 1\ncancel\n",
       [&](Session& s) {
         s.store.nazwa_ra.add({"ADtoy.AUB"});
         s.store.wyroznik.add({"toy"});
         s.store.advice.add({1, name});
         dlg_obejrzenie_pliku_tekstowego_rady_Create(s);
       },
       "note| Attention error! | The advice file ..\\ADVICES\\toy\\" + std::string(65, 'n') + cut +
           " can not be read: File name too long.\\nPick another advice file, or put the file "
           "into the advice subdirectory of the knowledge base."},
      {"picture viewer", "", [&](Session& s) { note_unreadable_picture(s, name); },
       "note| Attention error! | The picture file " + std::string(80, 'n') + cut +
           " can not be shown: File name too long.\\nPut a bitmap (*.bmp) of that name there, or "
           "correct the name in the graphics base."},
      {"sound playback", "", [&](Session& s) { play_sound(s, name); },
       "note| Sound | The sound file\\n   " + std::string(80, 'n') + cut +
           "\\ncannot be played.\\nThe file cannot be read: File name too long."},
  };
  for (const auto& c : cases) {
    testing::TestSession<Session> t(c.answers);
    c.run(t.s);
    EXPECT_EQ(first_note(t.transcript()), c.note) << c.viewer;
  }
}

}  // namespace
}  // namespace qorm::dialogs
